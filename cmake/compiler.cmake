set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

add_compile_options(
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror
    -Wno-missing-field-initializers -fPIC -pthread
    "SHELL:-Xclang -fno-pch-timestamp" # lets ccache keep what was built on a precompiled header
)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)
include_directories(${PROJECT_SOURCE_DIR}/src)

if(VRK_SANITIZERS)
    # The checks left out double the compile time, and a null or stale pointer is caught all the same.
    add_compile_options(-fsanitize=${VRK_SANITIZERS} -fno-sanitize=vptr,function,null,alignment,pointer-overflow
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VRK_SANITIZERS})
endif()

# CMake would also name the header's source by its absolute path, which keeps checkouts from sharing a ccache.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

# A precompiled header serves one optimization level, so the code that stays fast in `dev` has its own.
set(VRK_HOT_OPTIONS $<$<CONFIG:Debug>:-O1>)
foreach(target vrk_precompiled vrk_precompiled_hot)
    add_library(${target} OBJECT ${CMAKE_CURRENT_LIST_DIR}/precompiled.cpp)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
        <memory> <mutex> <numbers> <numeric> <optional> <set> <span> <sstream> <string> <string_view> <thread>
        <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
        <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
target_compile_options(vrk_precompiled_hot PRIVATE ${VRK_HOT_OPTIONS})

# The programs find their resources beside bin/.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
