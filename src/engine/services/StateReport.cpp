/*
 * Collects named readers and, on request, calls them to list the game's current state.
 * Registrations go through Insert into one vector in the current runtime context, in order of
 * arrival. Values works on a copy of that vector, using the order for both the position of a key
 * and the choice of its reader.
 */
#include "engine/services/StateReport.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/RuntimeContext.h"

namespace eng {
namespace {
struct Entry {
    std::uint64_t id;
    std::string key;
    StateReport::Reader read;
    OwnerLife owner;
};
struct Readers {
    std::vector<Entry> entries;
    std::uint64_t next = 1;

    std::uint64_t Insert(std::string key, StateReport::Reader read, OwnerLife owner) {
        // Entries of ended owners stay until the next registration, so Values filters them as
        // well.
        std::erase_if(entries, [](const Entry& e) { return e.owner.Ended(); });
        entries.push_back({next, std::move(key), std::move(read), owner});
        return next++;
    }
};
Readers& readers() { return RuntimeContext::Current().Get<Readers>(); }
}  // namespace

void StateReport::Register(const Object& owner, std::string key, Reader read) {
    readers().Insert(std::move(key), std::move(read), OwnerLife(owner));
}

Subscription StateReport::Register(std::string key, Reader read) {
    Readers& in = readers();
    const std::uint64_t id = in.Insert(std::move(key), std::move(read), OwnerLife());
    // Erasing by id leaves other readers of the same key in place. The captured list must outlive
    // the subscription.
    return Subscription([&in, id] { std::erase_if(in.entries, [id](const Entry& e) { return e.id == id; }); });
}

std::vector<std::pair<std::string, std::string>> StateReport::Values() {
    // Copied first: a reader may register or remove while it is read.
    std::vector<Entry> all = readers().entries;
    std::erase_if(all, [](const Entry& e) { return e.owner.Ended(); });
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string& key = all[i].key;
        const bool seen = std::any_of(out.begin(), out.end(), [&](const auto& kv) { return kv.first == key; });
        if (seen) continue;
        // The forward loop fixes the position and this backward search picks the reader: keys a,
        // b, a give a first, with the third entry's value, then b. Shadowed readers are not
        // called.
        auto newest = std::find_if(all.rbegin(), all.rend(), [&](const Entry& e) { return e.key == key; });
        out.emplace_back(key, newest->read());
    }
    return out;
}

}  // namespace eng
