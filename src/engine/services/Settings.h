#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The key-value settings store: 32-bit integers and texts by key. A key holds
// one kind of value; reading it as the other kind yields the default.
//
// Writes between Begin and Commit are kept together or not at all. Use
// SettingsTransaction rather than calling these directly: it nests.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    virtual void Begin() = 0;
    // Ends the transaction begun last. When its writes cannot all be kept, none
    // are: they are rolled back and the answer says why.
    virtual std::optional<std::string> Commit() = 0;
    virtual void Rollback() = 0;
};

// Keeps nothing: every read answers its default.
class NullSettingsStore final : public ISettingsStore {
public:
    std::int32_t GetInt(const std::string&, std::int32_t d) const override { return d; }
    void SetInt(const std::string&, std::int32_t) override {}
    std::string GetString(const std::string&, const std::string& d) const override { return d; }
    void SetString(const std::string&, const std::string&) override {}
    bool HasKey(const std::string&) const override { return false; }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    void Begin() override {}
    std::optional<std::string> Commit() override { return std::nullopt; }
    void Rollback() override {}
};

// In memory, for tests and as a fallback when no file can be used.
class MemorySettingsStore final : public ISettingsStore {
public:
    using Value = std::variant<std::int32_t, std::string>;
    std::int32_t GetInt(const std::string& key, std::int32_t d) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return d;
        auto* v = std::get_if<std::int32_t>(&it->second);
        return v ? *v : d;
    }
    void SetInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
    std::string GetString(const std::string& key, const std::string& d) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return d;
        auto* v = std::get_if<std::string>(&it->second);
        return v ? *v : d;
    }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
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
    const std::map<std::string, Value>& values() const { return values_; }

private:
    std::map<std::string, Value> values_;
    std::optional<std::map<std::string, Value>> before_;  // while a transaction is open
};

}  // namespace eng
