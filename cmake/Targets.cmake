# What every target of the project is compiled with, and the two shapes of target that recur.
set(SLOTS_SANITIZE "" CACHE STRING "Value of -fsanitize=, such as address,undefined or thread")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

add_library(slots_options INTERFACE)
target_include_directories(slots_options INTERFACE "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/generated")
target_compile_options(slots_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -fno-semantic-interposition
  "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>"
  # GCC 12's optimiser raises false alarms inside std::string and std::optional.
  "$<$<CXX_COMPILER_ID:GNU>:-Wno-error>")
target_link_libraries(slots_options INTERFACE Threads::Threads)
if(SLOTS_SANITIZE)
  target_compile_options(slots_options INTERFACE
    -fsanitize=${SLOTS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_definitions(slots_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(slots_options INTERFACE -fsanitize=${SLOTS_SANITIZE})
endif()

set(SLOTS_STANDARD_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <set> <span> <sstream> <string> <string_view> <unordered_map> <utility> <vector>)

# Sets `variable` to every C++ source below the given folders.
function(slots_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# slots_floor(<name> FOLDERS <folder>... [USES <target>...]): one floor of libslots.so.
# Floors are object libraries because records and processors register themselves at load, and a linker
# would drop them from an archive.
function(slots_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "FOLDERS;USES")
  slots_sources(sources ${floor_FOLDERS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE slots_options ${floor_USES})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC slots_options ${floor_USES})
  target_precompile_headers(${name} PRIVATE ${SLOTS_STANDARD_HEADERS})
  set_property(GLOBAL APPEND PROPERTY SLOTS_FLOOR_OBJECTS "$<TARGET_OBJECTS:${name}>")
endfunction()
