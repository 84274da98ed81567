# cmake -DDATA=<tarno_layers_data.cmake> -DSOURCE_DIR=<source root> -P check_window_hosts.cmake
# cmake -DFOLDERS=<folder;...> -DSOURCE_DIR=<root> -P check_window_hosts.cmake
#
# Fails, naming each finding, when a window class (one that derives from
# QMainWindow, directly or through its bases) derives, directly or through
# its bases, from an editor's host interface: a class whose name ends in
# "_Host", ZT_HW_Form, ZT_Gui_Editor, ZT_Operator_Commands or ZT_Host_Core
# (a template's arguments count as bases, so ZT_Core_Bound<ZT_Gui_Host> is
# one). The windows are frames: their hosts are classes of their own.
#
# The class declarations are read from the headers and sources of the
# source folders (the folders of layers.includes, or FOLDERS); tests and
# benchmarks are not checked.
cmake_minimum_required(VERSION 3.16)
if(NOT DEFINED FOLDERS)
  include(${DATA})
  set(FOLDERS ${tarno_folders})
endif()
set(host_names ZT_HW_Form ZT_Gui_Editor ZT_Operator_Commands ZT_Host_Core)
set(findings)

# Every class or struct with a base list: its bases (each name in the list,
# template arguments too), and the file that declares it.
set(classes)
foreach(folder IN LISTS FOLDERS)
  file(GLOB files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    file(READ ${file} text)
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
    string(REGEX REPLACE "//[^\n]*" " " text "${text}")
    string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" text "${text}")
    string(REGEX MATCHALL
      "(class|struct)[ \t\r\n]+[A-Za-z_][A-Za-z_0-9:]*[ \t\r\n]*(final[ \t\r\n]*)?:[^:][^{;]*[{]"
      decls "${text}")
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
    foreach(d IN LISTS decls)
      if(NOT d MATCHES "^(class|struct)[ \t\r\n]+([A-Za-z_][A-Za-z_0-9:]*)[ \t\r\n]*(final[ \t\r\n]*)?:([^{]*)[{]$")
        continue()
      endif()
      set(name ${CMAKE_MATCH_2})
      set(base_text "${CMAKE_MATCH_4}")
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*(::[A-Za-z_][A-Za-z_0-9]*)*" ids "${base_text}")
      list(REMOVE_ITEM ids public protected private virtual)
      string(REPLACE "::" "__" key "${name}")
      if(NOT key IN_LIST classes)
        list(APPEND classes ${key})
        set(name_${key} ${name})
        set(file_${key} ${rel})
      endif()
      foreach(id IN LISTS ids)
        string(REPLACE "::" "__" id "${id}")
        list(APPEND bases_${key} ${id})
      endforeach()
    endforeach()
  endforeach()
endforeach()

# Each class's bases through its bases.
function(tarno_ancestors key out)
  set(seen)
  set(todo ${bases_${key}})
  while(todo)
    list(POP_FRONT todo b)
    if(NOT b IN_LIST seen)
      list(APPEND seen ${b})
      list(APPEND todo ${bases_${b}})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(windows 0)
foreach(key IN LISTS classes)
  tarno_ancestors(${key} ancestors)
  if(NOT "QMainWindow" IN_LIST ancestors)
    continue()
  endif()
  math(EXPR windows "${windows} + 1")
  foreach(a IN LISTS ancestors)
    string(REPLACE "__" "::" a_name "${a}")
    if(a_name MATCHES "_Host$" OR a_name IN_LIST host_names)
      list(APPEND findings "${file_${key}}: the window ${name_${key}} derives from the host interface ${a_name}")
    endif()
  endforeach()
endforeach()

if(findings)
  list(LENGTH findings count)
  string(REPLACE ";" "\n  " text "${findings}")
  message(FATAL_ERROR "${count} window/host finding(s):\n  ${text}")
endif()
list(LENGTH classes count)
message(STATUS "window hosts: ${count} classes read, ${windows} windows derive from no host interface")
