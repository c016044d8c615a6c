# Compiler, warnings, sanitizers and the libraries that every folder may use.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Lockerfray needs Clang 19 or later (GCC 12 destroys the temporaries of a co_await twice). "
                        "Configure with: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Each folder is a shared library, so a change relinks that folder alone.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
# Programs and libraries share precompiled headers, which requires one code model.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wno-missing-designated-field-initializers -Werror
                    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(-fuse-ld=lld-19)
# A function whose last act is a call keeps its frame, so that a crash report starts at the function that logged and
# misses none of its callers. Unoptimised code makes no such jumps anyway.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-fno-optimize-sibling-calls>)

if(LOCKERFRAY_CHECK)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
    enable_testing()
    find_package(GTest REQUIRED)
    # Its one flag repeats what its headers detect, and would clash with their precompiled form.
    set_target_properties(GTest::gtest PROPERTIES INTERFACE_COMPILE_OPTIONS "")
    include(GoogleTest)
else()
    add_link_options(LINKER:--no-undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Quick3D Network WebSockets HttpServer Multimedia)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
