find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# What every target compiles against, parsed once.
set(COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map>
  <memory> <optional> <span> <string> <string_view> <unordered_map> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_link_libraries(common PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_precompile_headers(common PRIVATE ${COMMON_HEADERS})

# Gives `target` every source file under the folders that follow.
function(corbask_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/common.cpp)
  target_link_libraries(${target} PUBLIC common)
  target_precompile_headers(${target} REUSE_FROM common)
endfunction()
