/*
 * Checks a log in both directions: each problem must hold an expected text, and each expected text
 * must occur in some line.
 */
#include "engine/testing/gtest/EngineTest.h"

#include <algorithm>

namespace Engine {

void ReportProblems(const std::vector<Harness::LogLine>& logs, const std::vector<std::string>& expected)
{
    const auto holds = [](const Harness::LogLine& line, const std::string& text) {
        return line.text.find(text) != std::string::npos;
    };

    for (const Harness::LogLine& line : logs) {
        // An exception is a problem whatever its text; other kinds except Info are problems only
        // when they mention a QML file.
        const bool isProblem = line.kind == LogKind::Exception || (line.kind != LogKind::Info && holds(line, ".qml"));
        if (isProblem && std::ranges::none_of(expected, [&](const std::string& text) { return holds(line, text); }))
            ADD_FAILURE() << "Logged: " << line.text;
    }
    for (const std::string& text : expected) {
        if (std::ranges::none_of(logs, [&](const Harness::LogLine& line) { return holds(line, text); }))
            ADD_FAILURE() << "Never logged: " << text;
    }
}

} // namespace Engine
