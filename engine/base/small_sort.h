#pragma once
// InsertionSort: a stable sort that never allocates, for the short lists sorted every frame (cameras,
// canvas layers). std::stable_sort asks for a temporary buffer on each call; these lists hold a handful of
// items, where an insertion sort is also the faster one.
#include <iterator>
#include <utility>

namespace eng {

template <class It, class Less>
void InsertionSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        while (j != first && less(value, *std::prev(j))) {
            *j = std::move(*std::prev(j));
            --j;
        }
        *j = std::move(value);
    }
}

} // namespace eng
