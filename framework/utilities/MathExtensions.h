#pragma once

#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace VNCore {

/// A range of floats, which converts to and from a vector of (Min, Max).
struct FloatRange {
    FloatRange() = default;
    FloatRange(float min, float max) : Min(min), Max(max) {}
    FloatRange(QVector2D range) : FloatRange(range.x(), range.y()) {}

    operator QVector2D() const { return {Min, Max}; }

    static void Members(auto& self, auto member)
    {
        member("Min", self.Min);
        member("Max", self.Max);
    }

    float Min = 0;
    float Max = 0;
};

namespace MathExtensions {

/// Equal but for a millionth of the larger value.
template <std::floating_point T>
bool Approximately(T a, T b)
{
    constexpr T Smallest = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(T(1e-6) * std::max(std::abs(a), std::abs(b)), Smallest);
}

} // namespace MathExtensions
} // namespace VNCore
