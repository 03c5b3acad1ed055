# The library headers that nearly every file reads.
set(TALVYN_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <string_view>
  <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to the source files in and below `folder`.
function(talvyn_sources out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One layer of the stack: the library `name`, made of the folder `name`, on top of the layer before it.
function(talvyn_layer name)
  talvyn_sources(sources ${name})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${TALVYN_COMMON_HEADERS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# The tests of one layer: the program `name`-tests, made of the folder `name`. They link no layer above it.
function(talvyn_layer_tests name)
  talvyn_sources(sources ${name})
  if(sources)
    # The leak checker's settings go into every test program: a weak default is only replaced by a definition
    # linked in directly, never by one waiting in a library.
    add_executable(${name}-tests ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/support/leak_checker_options.cpp)
    target_link_libraries(${name}-tests PRIVATE ${name} test_support ${ARGN})
    target_precompile_headers(${name}-tests PRIVATE ${TALVYN_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    # The platform's tests include the sockets' defences, whose timing a fully loaded machine can upset: they run
    # alone.
    set(alone)
    if(name STREQUAL "platform")
      set(alone PROPERTIES RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${alone})
  endif()
endfunction()
