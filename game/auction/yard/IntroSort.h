#pragma once

#include <span>
#include <utility>

// The standard library leaves the order of equal elements to each implementation, and a lot's layout depends on it.

namespace Zarvex {
namespace Sorting {

template <class T, class Before>
void ByInsertion(std::span<T> range, Before before)
{
    for (std::size_t next = 1; next < range.size(); ++next) {
        for (std::size_t i = next; i > 0 && before(range[i], range[i - 1]); --i)
            std::swap(range[i], range[i - 1]);
    }
}

template <class T, class Before>
void SiftDown(std::span<T> heap, std::size_t parent, Before before)
{
    for (std::size_t child = 2 * parent + 1; child < heap.size(); parent = child, child = 2 * parent + 1) {
        if (child + 1 < heap.size() && before(heap[child], heap[child + 1]))
            ++child;
        if (!before(heap[parent], heap[child]))
            return;
        std::swap(heap[parent], heap[child]);
    }
}

template <class T, class Before>
void ByHeap(std::span<T> range, Before before)
{
    for (std::size_t parent = range.size() / 2; parent-- > 0;)
        SiftDown(range, parent, before);
    for (std::size_t last = range.size() - 1; last > 0; --last) {
        std::swap(range.front(), range[last]);
        SiftDown(range.first(last), 0, before);
    }
}

/// Splits the range around the median of its first, middle and last element, and yields where that ends up.
template <class T, class Before>
std::size_t Partition(std::span<T> range, Before before)
{
    const auto order = [&](T& first, T& second) {
        if (before(second, first))
            std::swap(first, second);
    };
    T& middle = range[(range.size() - 1) / 2];
    order(range.front(), middle);
    order(range.front(), range.back());
    order(middle, range.back());

    std::size_t left = 0;
    std::size_t right = range.size() - 2;
    T& pivot = range[right];
    std::swap(middle, pivot);
    while (left < right) {
        while (before(range[++left], pivot)) {
        }
        while (before(pivot, range[--right])) {
        }
        if (left < right)
            std::swap(range[left], range[right]);
    }
    std::swap(range[left], pivot);
    return left;
}

} // namespace Sorting

/// Quicksort that sorts short ranges by insertion, and by a heap once it has split `depthLimit` times.
template <class T, class Before>
void IntroSort(std::span<T> range, int depthLimit, Before before)
{
    constexpr std::size_t shortRange = 16;
    if (range.size() <= shortRange)
        return Sorting::ByInsertion(range, before);
    if (depthLimit == 0)
        return Sorting::ByHeap(range, before);

    const std::size_t pivot = Sorting::Partition(range, before);
    IntroSort(range.first(pivot), depthLimit - 1, before);
    IntroSort(range.subspan(pivot + 1), depthLimit - 1, before);
}

} // namespace Zarvex
