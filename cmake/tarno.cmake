# Shared build helpers: one static library per source folder, one test
# executable per area, precompiled Qt headers shared by all of them.

add_library(tarno_qt INTERFACE)
target_link_libraries(tarno_qt INTERFACE Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network)
target_compile_definitions(tarno_qt INTERFACE QT_DEPRECATED_WARNINGS)

# The precompiled header is built once and reused by every library and
# executable; all of them see the same Qt flags through tarno_qt.
add_library(tarno_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
target_link_libraries(tarno_pch PUBLIC tarno_qt)
target_precompile_headers(tarno_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_qt.h)

# tarno_add_library(<name> [DEPENDS libs...] [EXTRA_SOURCES files...])
# Takes every .cpp/.h/.ui/.qrc of the calling folder (not its subfolders).
function(tarno_add_library name)
  cmake_parse_arguments(A "" "" "DEPENDS;EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT srcs AND NOT A_EXTRA_SOURCES)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
  endif()
  add_library(${name} STATIC ${srcs} ${A_EXTRA_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC tarno_qt ${A_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM tarno_pch)
endfunction()

function(tarno_add_executable name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE tarno_qt ${A_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM tarno_pch)
endfunction()
