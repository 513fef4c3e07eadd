#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// What a key holds: nothing, a 32-bit integer, a text, or a value that is
// there but of no kind the store keeps (written by another program).
struct UnreadableSetting {
    std::string shown;  // the value as far as it can be shown, for the log
    bool operator==(const UnreadableSetting&) const = default;
};
using SettingValue = std::variant<std::monostate, std::int32_t, std::string, UnreadableSetting>;

// The key-value settings store: 32-bit integers and texts by key. A key holds
// one kind of value; reading it as the other kind yields the default.
//
// Writes between Begin and Commit are kept together or not at all. Use
// SettingsTransaction rather than calling these directly: it nests.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual SettingValue Get(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    virtual void Begin() = 0;
    // Ends the transaction begun last. When its writes cannot all be kept, none
    // are: they are rolled back and the answer says why.
    virtual std::optional<std::string> Commit() = 0;
    virtual void Rollback() = 0;

    // True while changes cannot be kept: the file refused them (a full disk, a
    // lock held elsewhere) or there is no file to keep them in.
    virtual bool SavesFail() const { return false; }
    // Called once a frame: changes a file refused are offered to it again.
    virtual void RetrySaving() {}

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const {
        const SettingValue value = Get(key);
        const auto* kept = std::get_if<std::int32_t>(&value);
        return kept ? *kept : defaultValue;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const {
        SettingValue value = Get(key);
        auto* kept = std::get_if<std::string>(&value);
        return kept ? std::move(*kept) : defaultValue;
    }
    bool HasKey(const std::string& key) const { return !std::holds_alternative<std::monostate>(Get(key)); }
};

// Keeps nothing: every read answers its default.
class NullSettingsStore final : public ISettingsStore {
public:
    SettingValue Get(const std::string&) const override { return {}; }
    void SetInt(const std::string&, std::int32_t) override {}
    void SetString(const std::string&, const std::string&) override {}
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    void Begin() override {}
    std::optional<std::string> Commit() override { return std::nullopt; }
    void Rollback() override {}
};

// In memory, for tests and as a fallback when no file can be used.
class MemorySettingsStore final : public ISettingsStore {
public:
    // standsInForAFile: the file the game keeps its settings in could not be
    // used, so saving is said to fail.
    explicit MemorySettingsStore(bool standsInForAFile = false) : standsInForAFile_(standsInForAFile) {}
    bool SavesFail() const override { return standsInForAFile_; }
    SettingValue Get(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? SettingValue{} : it->second;
    }
    void SetInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    void Begin() override { before_ = values_; }
    std::optional<std::string> Commit() override {
        before_.reset();
        return std::nullopt;
    }
    void Rollback() override {
        if (before_) values_ = *std::move(before_);
        before_.reset();
    }
    const std::map<std::string, SettingValue>& values() const { return values_; }

private:
    std::map<std::string, SettingValue> values_;
    std::optional<std::map<std::string, SettingValue>> before_;  // while a transaction is open
    bool standsInForAFile_;
};

}  // namespace eng
