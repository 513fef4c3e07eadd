#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/services/Settings.h"

namespace plat {

// Changes to the settings that the file does not hold yet, in memory, so that
// reads see them and a later save writes them all at once.
class UnsavedChanges {
public:
    // An int or a text; std::monostate deletes the key.
    void Set(const std::string& key, eng::SettingValue value) { changes_[key] = std::move(value); }
    void DeleteAll() {
        changes_.clear();
        cleared_ = true;
    }
    void Clear() { *this = UnsavedChanges(); }

    // What the key holds after these changes; nullopt when they leave it as the file has it.
    std::optional<eng::SettingValue> Lookup(const std::string& key) const {
        if (auto it = changes_.find(key); it != changes_.end()) return it->second;
        if (cleared_) return eng::SettingValue{};
        return std::nullopt;
    }

    bool empty() const { return changes_.empty() && !cleared_; }
    // Every key is deleted before the changes apply.
    bool cleared() const { return cleared_; }
    const std::map<std::string, eng::SettingValue>& changes() const { return changes_; }

private:
    std::map<std::string, eng::SettingValue> changes_;
    bool cleared_ = false;
};

}  // namespace plat
