#include "engine/services/StateReport.h"

#include <algorithm>

namespace eng {
namespace {
struct Entry {
    StateReport::Token token;
    std::string key;
    StateReport::Reader read;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}
StateReport::Token& nextToken() {
    static StateReport::Token next = 1;
    return next;
}
}  // namespace

StateReport::Token StateReport::Register(std::string key, Reader read) {
    const Token token = nextToken()++;
    entries().push_back({token, std::move(key), std::move(read)});
    return token;
}

void StateReport::Remove(Token token) {
    auto& all = entries();
    all.erase(std::remove_if(all.begin(), all.end(), [token](const Entry& e) { return e.token == token; }),
              all.end());
}

std::vector<std::pair<std::string, std::string>> StateReport::Values() {
    // Copied first: a reader may register or remove while it is read.
    const std::vector<Entry> all = entries();
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string& key = all[i].key;
        const bool seen = std::any_of(out.begin(), out.end(), [&](const auto& kv) { return kv.first == key; });
        if (seen) continue;
        auto newest = std::find_if(all.rbegin(), all.rend(), [&](const Entry& e) { return e.key == key; });
        out.emplace_back(key, newest->read());
    }
    return out;
}

}  // namespace eng
