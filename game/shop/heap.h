#pragma once
// Heap<T>: a binary heap of fixed capacity over items that carry their own slot (`HeapIndex`) and rank
// themselves (`CompareTo`: > 0 when this item ranks higher than the other). The highest-ranking item sits in
// slot 0; the children of slot i are 2i + 1 and 2i + 2. Items are borrowed, never owned. UpdateItem re-sorts
// an item whose rank improved; Contains is O(1) through the item's own slot.
#include <cassert>
#include <vector>

namespace game {

template <class T>
class Heap {
public:
    explicit Heap(int capacity) : items_(size_t(capacity), nullptr) {}

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    /// Forgets every item (the capacity stays).
    void Clear() { count_ = 0; }

    void Add(T* item) {
        assert(count_ < int(items_.size()));
        item->HeapIndex = count_;
        items_[size_t(count_)] = item;
        SortUp(item);
        ++count_;
    }

    T* RemoveFirst() {
        T* first = items_[0];
        --count_;
        items_[0] = items_[size_t(count_)];
        items_[0]->HeapIndex = 0;
        SortDown(items_[0]);
        return first;
    }

    void UpdateItem(T* item) { SortUp(item); }

    bool Contains(const T* item) const {
        const int i = item->HeapIndex;
        return i >= 0 && i < count_ && items_[size_t(i)] == item;
    }

private:
    void SortUp(T* item) {
        while (item->HeapIndex > 0) {
            T* parent = items_[size_t((item->HeapIndex - 1) / 2)];
            if (item->CompareTo(*parent) <= 0) break;
            Swap(item, parent);
        }
    }

    void SortDown(T* item) {
        for (;;) {
            const int left = item->HeapIndex * 2 + 1;
            const int right = left + 1;
            if (left >= count_) return;
            int child = left;
            if (right < count_ && items_[size_t(left)]->CompareTo(*items_[size_t(right)]) < 0) child = right;
            if (item->CompareTo(*items_[size_t(child)]) >= 0) return;
            Swap(item, items_[size_t(child)]);
        }
    }

    void Swap(T* a, T* b) {
        items_[size_t(a->HeapIndex)] = b;
        items_[size_t(b->HeapIndex)] = a;
        std::swap(a->HeapIndex, b->HeapIndex);
    }

    std::vector<T*> items_;
    int count_ = 0;
};

} // namespace game
