# Every folder has the same shape, so its CMakeLists.txt only names what it depends on. Inside a feature:
#
#   *.h *.cpp    its code
#   views/       QML types, imported with the folder's module
#   scenes/      QML scenes, loaded by file name
#   assets/      resources, found by their path below assets/
#   tests/       GoogleTest cases, with scenes/ and assets/ of their own
#   fuzz/        libFuzzer targets, one per file, with seeds in a folder of the same name

# The outside headers that nearly every file needs. Files still include what they use.
set(commonHeaders ${PROJECT_SOURCE_DIR}/cmake/StableSort.h ${PROJECT_SOURCE_DIR}/engine/wire/JsonChecks.h
    <QColor> <QDateTime> <QDir> <QEasingCurve> <QFile> <QObject> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem>
    <QString> <QUrl> <QVector3D> <fmt/format.h> <nlohmann/json.hpp> <algorithm> <chrono> <coroutine> <deque>
    <filesystem> <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span> <string> <unordered_map>
    <variant> <vector>)

function(_lockerfray_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Quick fmt::fmt nlohmann_json::nlohmann_json)
    target_precompile_headers(${name} PRIVATE ${commonHeaders} ${ARGN})
endfunction()

_lockerfray_precompiled(precompiled)
if(LOCKERFRAY_CHECK)
    _lockerfray_precompiled(precompiled_tests <gmock/gmock.h> <gtest/gtest.h>)
endif()

add_custom_target(lint)

# Lists the files below the current folder that match a pattern, without those of the folders to SKIP.
function(_lockerfray_files result pattern)
    cmake_parse_arguments(arg "" "" "SKIP" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    list(FILTER files INCLUDE REGEX "${pattern}")
    foreach(folder IN LISTS arg_SKIP)
        list(FILTER files EXCLUDE REGEX "(^|/)${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(_lockerfray_compile target precompiled)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC Qt6::Quick fmt::fmt nlohmann_json::nlohmann_json)
    target_precompile_headers(${target} REUSE_FROM ${precompiled})

    set_target_properties(${target} PROPERTIES AUTOMOC ON)

    # CMake runs moc again when a known header changes, but not when one is added.
    get_target_property(sources ${target} SOURCES)
    if(NOT "${sources}" STREQUAL "${_lockerfray_sources_${target}}")
        set(_lockerfray_sources_${target} "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# Compiles scenes, assets and (given a URI) the QML module out of the given files into a target.
function(_lockerfray_content target uri files)
    set(views "")
    set(resources "")
    set(headerFolders "")
    foreach(file IN LISTS files)
        if(file MATCHES "(^|/)((scenes|assets)/.+)$")
            set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${CMAKE_MATCH_2})
            list(APPEND resources ${file})
        elseif(file MATCHES "(^|/)views/([^/]+\\.qml)$")
            set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${CMAKE_MATCH_2})
            file(STRINGS ${file} singleton REGEX "^pragma Singleton")
            if(singleton)
                set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
            endif()
            list(APPEND views ${file})
        elseif(file MATCHES "\\.h$")
            cmake_path(GET file PARENT_PATH folder)
            list(APPEND headerFolders ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        endif()
    endforeach()

    if(resources)
        qt_add_resources(${target} ${target}_content PREFIX / FILES ${resources})
    endif()
    if(NOT uri)
        return()
    endif()

    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml QML_FILES ${views}
                      DEPENDENCIES QtQuick ${ARGN} NO_PLUGIN NO_CACHEGEN NO_LINT)
    # The generated registration includes our headers by their bare names.
    list(REMOVE_DUPLICATES headerFolders)
    string(TOLOWER ${target} lowerTarget)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${lowerTarget}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${headerFolders}")

    list(FILTER files INCLUDE REGEX "\\.qml$")
    if(files)
        add_custom_target(${target}_lint COMMAND ${PROJECT_SOURCE_DIR}/tools/lint-qml $<TARGET_FILE:Qt6::qmllint>
                          ${QT_QML_OUTPUT_DIRECTORY} ${files} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)
        add_dependencies(${target}_lint ${target})
        add_dependencies(lint ${target}_lint)
    endif()
endfunction()

# lockerfray_library(<name> [QML <uri>] [USES <target>...] [TEST_USES <target>...] [SKIP <folder>...])
#
# Builds the current folder as a library, its tests as <name>_tests and each fuzz/<File>.cpp as fuzz_<File>.
function(lockerfray_library name)
    cmake_parse_arguments(arg "" "QML" "USES;TEST_USES;SKIP" ${ARGN})
    _lockerfray_files(files "." SKIP tests fuzz ${arg_SKIP})
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")

    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME lockerfray-${name})
    _lockerfray_compile(${name} precompiled)
    target_link_libraries(${name} PUBLIC ${arg_USES})

    # qmllint finds the base classes of a module's types only in the modules that it depends on.
    set(imports "")
    foreach(used IN LISTS arg_USES)
        get_property(modules GLOBAL PROPERTY qmlModulesOf_${used})
        list(APPEND imports ${modules})
    endforeach()
    list(REMOVE_DUPLICATES imports)
    set_property(GLOBAL PROPERTY qmlModulesOf_${name} ${imports} ${arg_QML})
    _lockerfray_content(${name} "${arg_QML}" "${files}" ${imports})

    if(LOCKERFRAY_CHECK)
        _lockerfray_files(testFiles "(^|/)tests/" SKIP ${arg_SKIP})
        lockerfray_tests(${name}_tests FILES ${testFiles} USES ${name} ${arg_TEST_USES})
        _lockerfray_files(fuzzers "(^|/)fuzz/[^/]+\\.cpp$" SKIP ${arg_SKIP})
        foreach(fuzzer IN LISTS fuzzers)
            _lockerfray_fuzzer(${fuzzer} ${name})
        endforeach()
    endif()
endfunction()

# lockerfray_tests(<name> FILES <file>... USES <target>...)
function(lockerfray_tests name)
    cmake_parse_arguments(arg "" "" "FILES;USES" ${ARGN})
    set(sources ${arg_FILES})
    list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
    if(NOT sources)
        return()
    endif()

    add_executable(${name} ${sources})
    _lockerfray_compile(${name} precompiled_tests)
    target_link_libraries(${name} PUBLIC ${arg_USES} engine_testing GTest::gmock)
    _lockerfray_content(${name} "" "${arg_FILES}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Coverage guides a fuzzer only through instrumented code, so the sources that it names in a line
# "// Fuzzes: <path from the top folder>..." are compiled into it again.
function(_lockerfray_fuzzer file library)
    cmake_path(GET file STEM stem)
    cmake_path(REMOVE_EXTENSION file OUTPUT_VARIABLE seeds)
    file(STRINGS ${file} subjects REGEX "^// Fuzzes: ")
    string(REGEX MATCHALL "[^ ;]+\\.cpp" subjects "${subjects}")
    list(TRANSFORM subjects PREPEND ${PROJECT_SOURCE_DIR}/)

    add_executable(fuzz_${stem} ${file} ${subjects})
    # No precompiled header: one cannot be shared between different sanitizers.
    target_link_libraries(fuzz_${stem} PUBLIC ${library})
    target_compile_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
    add_test(NAME Fuzz.${stem} COMMAND ${PROJECT_SOURCE_DIR}/tools/run-fuzzer $<TARGET_FILE:fuzz_${stem}>
                                       ${CMAKE_CURRENT_SOURCE_DIR}/${seeds})
    set_tests_properties(Fuzz.${stem} PROPERTIES TIMEOUT 3600)
endfunction()

# lockerfray_program(<name> SOURCES <file>... USES <target>...)
function(lockerfray_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    _lockerfray_compile(${name} precompiled)
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()
