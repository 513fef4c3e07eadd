#pragma once
#include <memory>

#include "engine/services/Settings.h"

namespace plat::web {

// A settings store whose file lies in the browser's storage: the page's
// files live in memory and reach IndexedDB only when synced, so every
// committed step (a write outside a transaction, or the end of the
// outermost one) is synced at once. A closed tab loses at most the step in
// flight.
class SyncedSettingsStore final : public eng::ISettingsStore {
public:
    explicit SyncedSettingsStore(std::shared_ptr<eng::ISettingsStore> inner) : inner_(std::move(inner)) {}

    // Copies the page's files to its storage; a sync asked for while one
    // runs follows it, so the last write is always kept.
    static void Sync();

    eng::SettingValue Get(const std::string& key) const override { return inner_->Get(key); }
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Begin() override;
    std::optional<std::string> Commit() override;
    void Rollback() override;
    bool SavesFail() const override { return inner_->SavesFail(); }
    void RetrySaving() override;

private:
    void SyncOutsideTransaction() const;

    std::shared_ptr<eng::ISettingsStore> inner_;
    int depth_ = 0;  // transactions open
};

}  // namespace plat::web
