# Each layer of the code (engine, sdk, game, content, app; tools and tests beside them) has an
# include root of its own in the build tree: a folder holding one link, named like the layer,
# to the layer's sources. A target sees only the roots of its own layer and of the libraries it
# links, so `#include "content/..."` in game code does not compile.

# cs_layer_root(<layer> <out-var>): the include root of <layer>, made on first use.
function(cs_layer_root layer out)
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  if(NOT IS_SYMLINK ${root}/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# cs_module(<target> LAYER <layer> [DIRS <dirs...>] [DEPS <targets...>])
# A static library made of every .cpp under the given folders of <layer> (all of it when no
# folder is named); its headers are included as "<layer>/...". Makes nothing when there are no
# sources, so callers test `if(TARGET ...)`.
function(cs_module target)
  cmake_parse_arguments(M "" "LAYER" "DIRS;DEPS" ${ARGN})
  set(patterns)
  if(M_DIRS)
    foreach(dir IN LISTS M_DIRS)
      list(APPEND patterns ${CMAKE_SOURCE_DIR}/${M_LAYER}/${dir}/*.cpp)
    endforeach()
  else()
    set(patterns ${CMAKE_SOURCE_DIR}/${M_LAYER}/*.cpp)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    return()
  endif()
  cs_layer_root(${M_LAYER} root)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${M_DEPS})
endfunction()

# cs_test(<target> DIR <dir> [DEPS <targets...>])
# One GoogleTest executable made of every .cpp under tests/<dir>. It sees the layers it links
# and the tests' own helpers ("tests/...").
function(cs_test target)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${T_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  cs_layer_root(tests tests_root)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${tests_root})
  target_link_libraries(${target} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE CS_ASSET_DIR="${CS_ASSET_DIR}" CS_SOUND_DIR="${CS_SOUND_DIR}")
  include(GoogleTest)
  # Many tests run at once, so the software GL driver draws on the test's own thread: its
  # dozen helper threads per test only crowd the machine, and the leak checker has to stop
  # every one of them at exit. Its shader cache stays off, so a test never depends on what
  # earlier runs left in the user's cache folder (a shader read back from there also left a
  # thread-local block the leak checker could not walk).
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LP_NUM_THREADS=0;MESA_SHADER_CACHE_DISABLE=true")
endfunction()
