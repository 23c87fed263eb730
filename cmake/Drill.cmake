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

# Layers: platform/ <- packages/ <- the game (src/, app/, tools/, bench/). Includes are
# written from the project root ("platform/di/Container.h") or, for game code, from src/
# ("Game/Damage/..."). A lower layer compiles against an include root in the build tree
# that links only its own folders and the ones below, so an include that points up a
# layer does not compile. Tests of a layer see that layer, their own folder and
# tests/support. The "layers" test checks both.
set(DRILL_LAYER_RANK_platform 0)
set(DRILL_LAYER_RANK_packages 1)
set(DRILL_LAYER_RANK_game 2)

# The layer of a folder of the project: platform, packages or game.
function(drill_layer_of dir out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  string(REGEX REPLACE "^tests/" "" rel "${rel}")
  if(rel MATCHES "^platform(/|$)")
    set(${out} platform PARENT_SCOPE)
  elseif(rel MATCHES "^packages(/|$)")
    set(${out} packages PARENT_SCOPE)
  else()
    set(${out} game PARENT_SCOPE)
  endif()
endfunction()

# The include folders of LAYER (for its tests when TESTS is given).
function(drill_layer_includes layer tests out)
  if(layer STREQUAL "game")
    set(dirs ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
  else()
    set(links platform)
    if(layer STREQUAL "packages")
      list(APPEND links packages)
    endif()
    set(root ${CMAKE_BINARY_DIR}/layers/${layer})
    if(tests)
      set(root ${root}-tests)
      list(APPEND links tests/${layer} tests/support)
    endif()
    foreach(l IN LISTS links)
      if(NOT IS_SYMLINK ${root}/${l})
        get_filename_component(parent ${root}/${l} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${l} ${root}/${l} SYMBOLIC)
      endif()
    endforeach()
    set(dirs ${root})
  endif()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# Fails the configure when TARGET of LAYER links a library of a higher layer.
function(drill_check_layer_deps target layer)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^platform_")
      set(dep_layer platform)
    elseif(dep MATCHES "^package_")
      set(dep_layer packages)
    elseif(dep MATCHES "^(game|app_.*)$")
      set(dep_layer game)
    else()
      continue()
    endif()
    if(DRILL_LAYER_RANK_${dep_layer} GREATER DRILL_LAYER_RANK_${layer})
      message(FATAL_ERROR "${target} (${layer}) links ${dep} (${dep_layer}): dependencies point down only")
    endif()
  endforeach()
endfunction()

# Records the include folders a compiled target of a lower layer really gets, for the
# "layers" test.
function(drill_record_layer target layer)
  if(NOT layer STREQUAL "game")
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers/includes/${target}.txt
         CONTENT "${layer}\n$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\n>\n")
  endif()
endfunction()

# Precompiled headers: the standard and third-party headers that most files include are
# compiled once per library or program instead of once per file (scripts/measure-build.sh
# weighs them). Only headers from outside the project, so the layers stay as they are.
# Only the targets with many files get one (the game, its tests, the engine): a header
# precompiled by gcc takes some 80 MB of disk per target, and a small target saves little.
set(DRILL_PCH_MIN_SOURCES 30)
set(DRILL_PCH_STD
    <algorithm> <any> <array> <cassert> <cmath> <cstddef> <cstdint> <cstring> <exception> <functional>
    <iomanip> <iterator> <limits> <map> <memory> <numeric> <optional> <ostream> <set> <span> <sstream>
    <stdexcept> <string> <string_view> <tuple> <type_traits> <unordered_map> <utility> <variant> <vector>)
set(DRILL_PCH_TESTS <gtest/gtest.h>)

# Gives TARGET, built from COUNT files, the standard headers and HEADERS precompiled.
function(drill_precompile target count)
  if(DRILL_PCH AND NOT count LESS DRILL_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE ${DRILL_PCH_STD} ${ARGN})
  endif()
endfunction()

# drill_library(<target> [DEPS ...]) : a static library of every .cpp below this
# folder (header-only folders become INTERFACE libraries).
function(drill_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  drill_layer_of(${CMAKE_CURRENT_SOURCE_DIR} layer)
  drill_check_layer_deps(${target} ${layer} ${ARG_DEPS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^tests/support(/|$)")
    # Shared test support sits at the bottom: any layer's tests may link it without
    # gaining a higher layer's include folders.
    set(layer platform)
    drill_layer_includes(platform TESTS includes)
  else()
    drill_layer_includes(${layer} "" includes)
  endif()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${includes})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    drill_record_layer(${target} ${layer})
    list(LENGTH srcs count)
    drill_precompile(${target} ${count})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${includes})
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
  set_source_files_properties(${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  list(LENGTH srcs count)
  drill_precompile(${name} ${count} ${DRILL_PCH_TESTS})
  drill_layer_of(${CMAKE_CURRENT_SOURCE_DIR} layer)
  drill_check_layer_deps(${name} ${layer} ${ARG_DEPS})
  drill_layer_includes(${layer} TESTS includes)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${includes})
  # Tests find their own data through the source tree; the game never does.
  target_compile_definitions(${name} PRIVATE DRILL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  drill_record_layer(${name} ${layer})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  drill_link_assets(${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "DRILL_BINARY_DIR=${CMAKE_BINARY_DIR};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    TIMEOUT 600)
endfunction()

# drill_runs(<target> <programs>...) : TARGET starts PROGRAMS, so they are built before it is
# linked. Its files compile meanwhile: add_dependencies would hold every one of them back
# until the programs, and so the whole game, are linked.
function(drill_runs target)
  foreach(program IN LISTS ARGN)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${program}>)
  endforeach()
endfunction()

# drill_release_test(<name> DEPS ... [RUNS <targets>] [TIMEOUT <s>]) : a drill_test too slow
# under the sanitizers. Only a build without them has it; there it carries the label
# "release_only" and the target release_only_tests builds it and the RUNS targets (e.g. the
# game it starts). `make test` builds that target in build/release and runs
# `ctest -L release_only` there.
function(drill_release_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS;RUNS" ${ARGN})
  if(DRILL_SANITIZE)
    return()
  endif()
  drill_test(${name} DEPS ${ARG_DEPS})
  set_property(TEST ${name} APPEND PROPERTY LABELS release_only)
  if(ARG_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
  drill_runs(${name} ${ARG_RUNS})
  add_dependencies(release_only_tests ${name})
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
  # Once in the tests with the shortest measuring time (DRILL_BENCH_SMOKE also shortens fixed
  # counts), so a benchmark that aborts or reports an error fails.
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.001 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "DRILL_BENCH_SMOKE=1;DRILL_BINARY_DIR=${CMAKE_BINARY_DIR};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    FAIL_REGULAR_EXPRESSION "ERROR OCCURRED"
    LABELS bench
    TIMEOUT 900)
endfunction()
