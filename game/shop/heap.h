#pragma once
// Heap<T>: a binary heap of fixed capacity over items that carry their own slot (`HeapIndex`) and a rank
// key (`HeapKey()`: an unsigned integer, the lower the higher the item ranks; equal keys rank equal). The
// highest-ranking item sits in slot 0; the children of slot i are 2i + 1 and 2i + 2. Items are borrowed,
// never owned. Each slot keeps a copy of its item's key, so sorting reads only the heap's own array; an
// item moves by shifting the items it passes (the same order a swap at each step gives) and each moved
// item's HeapIndex is written once. UpdateItem re-sorts an item whose rank improved; Contains is O(1).
#include <cassert>
#include <cstdint>
#include <vector>

namespace game {

template <class T>
class Heap {
public:
    explicit Heap(int capacity) : slots_(size_t(capacity)) {}

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    /// Forgets every item (the capacity stays).
    void Clear() { count_ = 0; }

    void Add(T* item) {
        assert(count_ < int(slots_.size()));
        SortUp(Slot{item->HeapKey(), item}, count_);
        ++count_;
    }

    T* RemoveFirst() {
        T* first = slots_[0].item;
        --count_;
        if (count_ > 0) SortDown(slots_[size_t(count_)], 0);
        first->HeapIndex = -1;
        return first;
    }

    /// After the item's rank improved.
    void UpdateItem(T* item) { SortUp(Slot{item->HeapKey(), item}, item->HeapIndex); }

    bool Contains(const T* item) const {
        const int i = item->HeapIndex;
        return i >= 0 && i < count_ && slots_[size_t(i)].item == item;
    }

private:
    struct Slot {
        uint64_t key = 0;
        T* item = nullptr;
    };

    void Place(const Slot& s, int i) {
        slots_[size_t(i)] = s;
        s.item->HeapIndex = i;
    }

    // Moves `s` up from slot i while it ranks higher than its parent.
    void SortUp(Slot s, int i) {
        while (i > 0) {
            const int parent = (i - 1) / 2;
            if (s.key >= slots_[size_t(parent)].key) break;
            Place(slots_[size_t(parent)], i);
            i = parent;
        }
        Place(s, i);
    }

    // Moves `s` down from slot i while a child (the right one when the left ranks lower) ranks higher.
    void SortDown(Slot s, int i) {
        for (;;) {
            const int left = i * 2 + 1;
            if (left >= count_) break;
            const int right = left + 1;
            const int child = left + int(right < count_ && slots_[size_t(right)].key < slots_[size_t(left)].key);
            if (s.key <= slots_[size_t(child)].key) break;
            Place(slots_[size_t(child)], i);
            i = child;
        }
        Place(s, i);
    }

    std::vector<Slot> slots_;
    int count_ = 0;
};

} // namespace game
