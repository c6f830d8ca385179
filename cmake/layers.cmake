# The standard headers that nearly every file needs, compiled once.
add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
target_precompile_headers(
  precompiled PRIVATE <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <numbers> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h>)

# A layer is every .cpp below its folder, so a new department touches no list. Its objects go whole into
# whatever links it, since components register themselves and nothing else may mention them.
function(mall_layer name)
  cmake_parse_arguments(layer "" "FOLDER;EXCEPT" "ON" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer_FOLDER}/*.cpp)
  if(layer_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${layer_EXCEPT})
  endif()
  add_library(${name} OBJECT ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  target_link_libraries(${name} PUBLIC ${layer_ON} INTERFACE $<TARGET_OBJECTS:${name}>)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
