#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace VNCore {

enum class ParameterType { STRING = 0, DOUBLE = 1 };

/// One parameter of an event. A missing text travels as "null", and a flag as the number 1 or 0.
struct AnalyticsParameter {
    AnalyticsParameter(std::string key, std::optional<std::string> text)
        : parameterType(ParameterType::STRING), parameterKey(std::move(key)),
          parameterValue(std::move(text).value_or("null"))
    {
    }

    template <class Number>
        requires std::is_arithmetic_v<Number>
    AnalyticsParameter(std::string key, Number number)
        : parameterType(ParameterType::DOUBLE), parameterKey(std::move(key)), parameterValue(double(number))
    {
    }

    /// "key=value"
    std::string ToString() const;
    bool operator==(const AnalyticsParameter&) const = default;

    ParameterType parameterType;
    std::string parameterKey;
    std::variant<std::string, double> parameterValue;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

} // namespace VNCore
