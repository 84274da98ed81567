# Translation catalogues from the sources: the target "ts" runs lupdate over
# every folder's sources (.cpp, .h, .ui) into that folder's
# translations/*_<lang>.ts (see cmake/tarno_ts.py), and the test
# shell.catalogues checks that the catalogues hold exactly the texts the
# sources mark.
#
# A unit is a folder with a translations/ folder; its sources are the folder
# itself plus TARNO_TS_EXTRA_SOURCES, its catalogues its translations/ folder
# plus TARNO_TS_EXTRA_CATALOGUES ("unit=path" each). A translations/ folder
# given as another unit's catalogues is no unit of its own.
set(TARNO_TS_EXTRA_SOURCES
  gui/framework=model/zt_gui_types.cpp
  logic/framework=model/zt_logic_types.cpp)
set(TARNO_TS_EXTRA_CATALOGUES
  shell=resources/translations)

find_package(Qt5LinguistTools QUIET)
if(TARGET Qt5::lupdate)
  get_target_property(TARNO_LUPDATE Qt5::lupdate IMPORTED_LOCATION)
else()
  get_target_property(tarno_ts_rcc Qt5::rcc IMPORTED_LOCATION)
  get_filename_component(tarno_ts_qt_bin ${tarno_ts_rcc} DIRECTORY)
  find_program(TARNO_LUPDATE NAMES lupdate lupdate-qt5 HINTS ${tarno_ts_qt_bin} /usr/lib/qt5/bin)
endif()

file(GLOB tarno_ts_dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/*/translations ${CMAKE_SOURCE_DIR}/*/*/translations)
list(FILTER tarno_ts_dirs EXCLUDE REGEX "^(tests|bench|build[^/]*)/")
list(SORT tarno_ts_dirs)
set(tarno_ts_taken)
foreach(e ${TARNO_TS_EXTRA_CATALOGUES})
  string(REGEX REPLACE "^[^=]*=" "" dir ${e})
  list(APPEND tarno_ts_taken ${dir})
endforeach()
set(tarno_ts_units_text "")
foreach(dir ${tarno_ts_dirs})
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir} OR dir IN_LIST tarno_ts_taken)
    continue()
  endif()
  get_filename_component(unit ${dir} DIRECTORY)
  string(APPEND tarno_ts_units_text "${unit}\tsrc\t${unit}\n" "${unit}\tts\t${dir}\n")
  foreach(e ${TARNO_TS_EXTRA_SOURCES})
    if(e MATCHES "^${unit}=(.*)$")
      string(APPEND tarno_ts_units_text "${unit}\tsrc\t${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  foreach(e ${TARNO_TS_EXTRA_CATALOGUES})
    if(e MATCHES "^${unit}=(.*)$")
      string(APPEND tarno_ts_units_text "${unit}\tts\t${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
endforeach()
# Written only when it changes, so that configuring again rebuilds nothing.
set(TARNO_TS_UNITS ${CMAKE_BINARY_DIR}/generated/tarno_ts_units.txt)
set(tarno_ts_units_old "")
if(EXISTS ${TARNO_TS_UNITS})
  file(READ ${TARNO_TS_UNITS} tarno_ts_units_old)
endif()
if(NOT tarno_ts_units_old STREQUAL tarno_ts_units_text)
  file(WRITE ${TARNO_TS_UNITS} "${tarno_ts_units_text}")
endif()

find_package(Python3 QUIET COMPONENTS Interpreter)
if(TARNO_LUPDATE AND Python3_Interpreter_FOUND)
  add_custom_target(ts
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/tarno_ts.py
            --lupdate ${TARNO_LUPDATE} --root ${CMAKE_SOURCE_DIR} --units ${TARNO_TS_UNITS}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Updating the translation catalogues from the sources"
    USES_TERMINAL VERBATIM)
else()
  message(STATUS "lupdate or python3 not found: no target ts")
endif()
