#pragma once

#include "framework/utilities/Errors.h"

#include <iterator>
#include <ranges>
#include <vector>

namespace VNCore {

/// A ring of fixed capacity that keeps the newest elements and is read oldest first.
template <class T>
class CircularBuffer {
public:
    /// Reads the buffer as it is at each step, so elements added during a walk extend it.
    struct Iterator {
        using value_type = T;
        using difference_type = int;

        const T& operator*() const { return (*buffer)[position]; }
        Iterator& operator++() { return ++position, *this; }
        Iterator operator++(int) { return {buffer, position++}; }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t) const { return position >= buffer->Count(); }

        const CircularBuffer* buffer = nullptr;
        int position = 0;
    };

    explicit CircularBuffer(int size) : capacity(size)
    {
        if (capacity <= 0)
            throw ArgumentOutOfRangeException("capacity");
    }

    void Add(T element)
    {
        if (Count() < capacity) {
            data.push_back(std::move(element));
        } else {
            data[oldest] = std::move(element);
            oldest = (oldest + 1) % capacity;
        }
    }

    int Count() const { return int(data.size()); }
    bool IsEmpty() const { return data.empty(); }
    /// The slot of the oldest element.
    int FirstElementIndex() const { return oldest; }

    /// Position 0 is the oldest element.
    const T& operator[](int position) const { return data.at((oldest + position) % capacity); }
    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

    /// The positions from start up to but not including end.
    std::ranges::subrange<Iterator> GetInterval(int start, int end) const
    {
        if (start < 0)
            throw ArgumentOutOfRangeException("start");
        if (end > Count())
            throw ArgumentOutOfRangeException("end");
        if (end < start)
            throw ArgumentException("end must have greater index than start");
        return GetIntervalLazy(start, end);
    }

    /// The same without the checks.
    std::ranges::subrange<Iterator> GetIntervalLazy(int start, int end) const
    {
        return {Iterator{this, start}, Iterator{this, std::max(start, end)}};
    }

private:
    std::vector<T> data;
    int capacity;
    int oldest = 0;
};

} // namespace VNCore
