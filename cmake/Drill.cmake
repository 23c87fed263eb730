# Helpers shared by every module's CMakeLists.txt.

# Adds each folder under ROOT that holds a CMakeLists.txt, in sorted order.
function(drill_add_modules root)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_SOURCE_DIR}/${root}
       CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(dir ${l} DIRECTORY)
    add_subdirectory(${CMAKE_SOURCE_DIR}/${root}/${dir})
  endforeach()
endfunction()

# drill_library(<target> [DEPS ...]) : a static library of every .cpp below this
# folder (header-only folders become INTERFACE libraries).
# Includes are written from the project root ("platform/di/Container.h") or,
# for game code, from src/ ("Game/Damage/...").
function(drill_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The programs find their assets beside them (never through the working folder):
# each build output folder gets an "assets" link to the source tree's.
function(drill_link_assets dir)
  file(MAKE_DIRECTORY ${dir})
  if(NOT EXISTS ${dir}/assets)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${dir}/assets SYMBOLIC)
  endif()
endfunction()

# drill_test(<name> DEPS ...) : one GoogleTest executable of every .cpp below
# this folder, registered with CTest and run from the project root.
function(drill_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  # Tests find their own data through the source tree; the game never does.
  target_compile_definitions(${name} PRIVATE DRILL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  drill_link_assets(${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "DRILL_BINARY_DIR=${CMAKE_BINARY_DIR};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TIMEOUT 600)
endfunction()

# drill_bench(<name> DEPS ...) : one Google Benchmark program of every .cpp below this folder.
function(drill_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  drill_link_assets(${CMAKE_BINARY_DIR}/bench)
endfunction()
