#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// An ordered list of callbacks raised synchronously in subscription order.
// Adding during a raise takes effect from the next raise; removing during a
// raise stops that callback at once. Copying an event copies no callbacks:
// listeners belong to the object they were added to.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Token Add(Callback cb) {
        auto entry = std::make_shared<Entry>(Entry{nextToken_++, std::move(cb), true});
        entries_.push_back(entry);
        return entry->token;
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
            if (e->live) e->callback(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        Token token;
        Callback callback;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Token nextToken_ = 1;
};

}  // namespace eng
