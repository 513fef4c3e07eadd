/*
 * Wraps another settings store: a write goes to the inner store first, and then the page's files
 * are copied to the browser's storage. depth_ counts the open transactions, so writes inside one
 * wait for the outermost Commit. Rollback lowers the count without a sync.
 */
#include "platform/web/SyncedSettingsStore.h"

#include <emscripten.h>

namespace plat::web {
namespace {
// Requests made while a sync runs collapse into one: three of them set the same flag and cost one
// further sync, not three.
EM_JS(void, SyncPageFiles, (), {
    const sync = Module['vpSync'] || (Module['vpSync'] = { running: false, again: false });
    if (sync.running) { sync.again = true; return; }
    sync.running = true;
    FS.syncfs(false, function(error) {
        // Cleared before the repeat below, which would otherwise find a sync running and only set
        // the flag again.
        sync.running = false;
        if (error) console.warn('Settings: the browser storage refused the save: ' + error);
        if (sync.again) { sync.again = false; _vpoker_sync_storage(); }
    });
});
}  // namespace

// Also called by the page when it is hidden or left.
extern "C" EMSCRIPTEN_KEEPALIVE void vpoker_sync_storage() { SyncPageFiles(); }

void SyncedSettingsStore::Sync() { SyncPageFiles(); }

void SyncedSettingsStore::SyncOutsideTransaction() const {
    if (depth_ == 0) Sync();
}

void SyncedSettingsStore::SetInt(const std::string& key, std::int32_t value) {
    inner_->SetInt(key, value);
    SyncOutsideTransaction();
}

void SyncedSettingsStore::SetString(const std::string& key, const std::string& value) {
    inner_->SetString(key, value);
    SyncOutsideTransaction();
}

void SyncedSettingsStore::DeleteKey(const std::string& key) {
    inner_->DeleteKey(key);
    SyncOutsideTransaction();
}

void SyncedSettingsStore::DeleteAll() {
    inner_->DeleteAll();
    SyncOutsideTransaction();
}

void SyncedSettingsStore::Begin() {
    inner_->Begin();
    ++depth_;
}

std::optional<std::string> SyncedSettingsStore::Commit() {
    auto refusal = inner_->Commit();
    // Lowered before the depth test, or the outermost Commit would never sync.
    if (depth_ > 0) --depth_;
    SyncOutsideTransaction();
    return refusal;
}

void SyncedSettingsStore::Rollback() {
    inner_->Rollback();
    if (depth_ > 0) --depth_;
}

// Changes the file took late are synced once it has them.
void SyncedSettingsStore::RetrySaving() {
    const bool failed = inner_->SavesFail();
    inner_->RetrySaving();
    if (failed && !inner_->SavesFail()) SyncOutsideTransaction();
}

}  // namespace plat::web
