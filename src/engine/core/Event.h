#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace eng {

// An ordered list of callbacks raised synchronously in subscription order.
// Adding during a raise takes effect from the next raise; removing during a
// raise stops that callback at once. A callback added with an owner ends with
// it: once the owner is destroyed it is neither called nor counted, so an
// object that listens needs no token and no removal of its own; one that
// listens for a while holds the Subscription instead.
// Copying an event copies no callbacks: listeners belong to the object they
// were added to.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Token Add(Callback cb) { return Insert(std::move(cb), OwnerLife()); }
    // Removed when the owner is destroyed.
    void Add(const Object& owner, Callback cb) { Insert(std::move(cb), OwnerLife(owner)); }
    // Removed when the subscription ends, which is safe after the event is gone.
    Subscription Subscribe(Callback cb) {
        Insert(std::move(cb), OwnerLife());
        return Subscription([entry = std::weak_ptr<Entry>(entries_.back())] {
            if (auto e = entry.lock()) e->live = false;
        });
    }
    void Remove(Token token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->live = false;
                entries_.erase(it);
                return;
            }
        }
    }
    void Clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->Live()) e->callback(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
    std::size_t Count() const {
        std::size_t live = 0;
        for (auto& e : entries_) live += e->Live() ? 1 : 0;
        return live;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        Token token;
        Callback callback;
        bool live;
        OwnerLife owner;
        bool Live() const { return live && !owner.Ended(); }
    };

    Token Insert(Callback cb, OwnerLife owner) {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
        auto entry = std::make_shared<Entry>(Entry{nextToken_++, std::move(cb), true, owner});
        entries_.push_back(entry);
        return entry->token;
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    Token nextToken_ = 1;
};

}  // namespace eng
