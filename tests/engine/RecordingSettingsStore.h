/*
 * Wraps a MemorySettingsStore so that a test can check which writes were made and in what order
 * around a transaction. Each noted call is logged before it is forwarded, and commitFailure
 * switches Commit to its failing path.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Settings.h"

// A memory store that notes each write and transaction call ("begin",
// "set playerExp", "delete roundInPlay", "commit", "rollback") and can be told
// to fail its commit.
class RecordingSettingsStore final : public eng::ISettingsStore {
public:
    eng::SettingValue Get(const std::string& key) const override { return values.Get(key); }
    void SetInt(const std::string& key, std::int32_t value) override {
        calls.push_back("set " + key);
        values.SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        calls.push_back("set " + key);
        values.SetString(key, value);
    }
    void DeleteKey(const std::string& key) override {
        calls.push_back("delete " + key);
        values.DeleteKey(key);
    }
    void DeleteAll() override { values.DeleteAll(); }
    void Begin() override {
        calls.push_back("begin");
        values.Begin();
    }
    std::optional<std::string> Commit() override {
        calls.push_back("commit");
        if (!commitFailure) return values.Commit();
        // A failed commit also drops the pending writes, so the stored values match what the
        // caller is told.
        values.Rollback();
        return commitFailure;
    }
    void Rollback() override {
        calls.push_back("rollback");
        values.Rollback();
    }

    eng::MemorySettingsStore values;
    std::vector<std::string> calls;
    // Stays set after a failure, so later commits fail too until a test clears it.
    std::optional<std::string> commitFailure;
};
