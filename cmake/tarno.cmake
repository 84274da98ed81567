# Shared build helpers: one static library per source folder, one test
# executable per area, precompiled Qt headers shared by all of them.
#
# Unity (jumbo) builds
# --------------------
# With TARNO_UNITY (on by default) every target compiles its .cpp files in
# batches of TARNO_UNITY_BATCH files, each batch one translation unit. The
# batch size bounds the compiler's memory (a sanitizer batch of 8 stays well
# under 2 GB) and the work redone when one file changes.
#
# So that files can share a batch:
#   - give file-local helpers (anonymous namespace, static) names that no other
#     .cpp of the same folder uses, e.g. with the file's short name as prefix;
#   - include what a file uses itself; do not rely on a `using namespace`, a
#     macro or an include of an earlier file of the batch.
#
# A file that cannot join a batch opts out with one line near its top, naming
# the reason:
#     // tarno-no-unity: <one-line reason>
# It is then compiled on its own (the same as setting the source property
# SKIP_UNITY_BUILD_INCLUSION). Configure with -DTARNO_UNITY=OFF to compile
# every file on its own, e.g. to check that each one includes what it uses,
# or with -DTARNO_UNITY_BATCH=0 to put each target in one batch, which shows
# every name two files of a folder share at once.

option(TARNO_UNITY "Compile sources in unity batches" ON)
set(TARNO_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")
# Also for targets a folder makes by hand (add_library, add_executable).
set(CMAKE_UNITY_BUILD ${TARNO_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${TARNO_UNITY_BATCH})

add_library(tarno_qt INTERFACE)
target_link_libraries(tarno_qt INTERFACE Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network)
target_compile_definitions(tarno_qt INTERFACE QT_DEPRECATED_WARNINGS)

# The precompiled header is built once and reused by every library and
# executable; all of them see the same Qt flags through tarno_qt.
add_library(tarno_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(tarno_pch PUBLIC tarno_qt)
target_precompile_headers(tarno_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_qt.h)
set_target_properties(tarno_pch PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# tarno_unity(<target>): unity settings of one target and the opt-out line of
# its sources. Called by the helpers below; a folder that builds its target by
# hand may call it too.
function(tarno_unity target)
  set_target_properties(${target} PROPERTIES TARNO_UNITY_DONE ON)
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${TARNO_UNITY_BATCH})
  get_target_property(srcs ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(scope)
  if(NOT dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    set(scope TARGET_DIRECTORY ${target})
  endif()
  foreach(src ${srcs})
    if(src MATCHES "\\.(cpp|cc|cxx)$")
      if(NOT IS_ABSOLUTE "${src}")
        set(src "${dir}/${src}")
      endif()
      if(EXISTS "${src}")
        file(STRINGS "${src}" opt_out REGEX "^[ \t]*//[ \t]*tarno-no-unity:" LIMIT_COUNT 1)
        if(opt_out)
          set_source_files_properties("${src}" ${scope} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endif()
  endforeach()
endfunction()

# tarno_unity_rest(): the opt-out lines of targets made by hand; called once
# at the end of the top-level CMakeLists.txt.
function(tarno_unity_rest)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs d)
    get_property(subs DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subs})
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(type ${t} TYPE)
      get_target_property(done ${t} TARNO_UNITY_DONE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY" AND NOT done)
        tarno_unity(${t})
      endif()
    endforeach()
  endwhile()
endfunction()

# tarno_add_library(<name> [DEPENDS libs...] [EXTRA_SOURCES files...])
# Takes every .cpp/.h/.ui/.qrc of the calling folder (not its subfolders)
# but main.cpp, the entry of a program that the folder makes.
function(tarno_add_library name)
  cmake_parse_arguments(A "" "" "DEPENDS;EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  if(NOT srcs AND NOT A_EXTRA_SOURCES)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
  endif()
  add_library(${name} STATIC ${srcs} ${A_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC tarno_qt ${A_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM tarno_pch)
  tarno_unity(${name})
endfunction()

function(tarno_add_executable name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE tarno_qt ${A_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM tarno_pch)
  tarno_unity(${name})
endfunction()
