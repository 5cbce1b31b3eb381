#pragma once
// Event<Args...>: a multicast callback. Subscribe returns a token for Unsubscribe. Handlers may subscribe,
// unsubscribe or destroy objects while the event is being invoked: a handler removed during dispatch is not
// called afterwards, a handler added during dispatch is first called on the next Invoke, and a handler bound
// to an owner object is skipped (and dropped) once that owner is destroyed.
//
//     EventToken t = OnChooseToolType.Subscribe(this, [this](ToolEnum tool) { ... });
//     OnChooseToolType.Invoke(ToolEnum::Chalk);
//     OnChooseToolType.Unsubscribe(t);
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace eng {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr, false); }
    /// The handler lives as long as `owner` does.
    EventToken Subscribe(Object* owner, Handler handler) { return Add(std::move(handler), owner, true); }

    void Unsubscribe(EventToken token) {
        for (auto* list : {&entries_, &pending_})
            for (auto& e : *list)
                if (e.token == token) e.removed = true;
        Compact();
    }
    /// Removes every handler bound to `owner`.
    void UnsubscribeAll(Object* owner) {
        Ref<Object> target(owner);
        for (auto* list : {&entries_, &pending_})
            for (auto& e : *list)
                if (e.hasOwner && e.owner == target) e.removed = true;
        Compact();
    }
    void Clear() {
        for (auto* list : {&entries_, &pending_})
            for (auto& e : *list) e.removed = true;
        Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.removed) continue;
            if (e.hasOwner && !e.owner) {
                e.removed = true;
                continue;
            }
            e.handler(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    /// Live handlers (those whose owner is alive and that were not removed).
    size_t Count() const {
        size_t n = 0;
        for (auto* list : {&entries_, &pending_})
            for (auto& e : *list)
                if (!e.removed && (!e.hasOwner || e.owner)) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        EventToken token = 0;
        Handler handler;
        Ref<Object> owner;
        bool hasOwner = false;
        bool removed = false;
    };

    EventToken Add(Handler handler, Object* owner, bool hasOwner) {
        Entry e{++lastToken_, std::move(handler), Ref<Object>(owner), hasOwner, false};
        // While dispatching, the entry vector must not grow (the running handler lives in it).
        (depth_ > 0 ? pending_ : entries_).push_back(std::move(e));
        return lastToken_;
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        for (auto& e : pending_)
            if (!e.removed) entries_.push_back(std::move(e));
        pending_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    EventToken lastToken_ = 0;
    int depth_ = 0;
};

} // namespace eng
