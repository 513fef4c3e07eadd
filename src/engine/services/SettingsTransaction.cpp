#include "engine/services/SettingsTransaction.h"

#include <exception>

#include "engine/core/RuntimeContext.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"

namespace eng {
namespace {

// The store the outermost scope began on, and how many scopes are open.
struct OpenTransaction {
    ISettingsStore* store = nullptr;
    int depth = 0;
    bool abandoned = false;  // a scope inside was left by an exception
};

OpenTransaction& Current() { return RuntimeContext::Current().Get<OpenTransaction>(); }

}  // namespace

SettingsTransaction::SettingsTransaction() : exceptionsAtEntry_(std::uncaught_exceptions()) {
    OpenTransaction& open = Current();
    if (open.depth++ > 0) return;
    open.store = &Settings::Store();
    open.abandoned = false;
    open.store->Begin();
}

SettingsTransaction::~SettingsTransaction() {
    OpenTransaction& open = Current();
    if (std::uncaught_exceptions() > exceptionsAtEntry_) open.abandoned = true;
    if (--open.depth > 0) return;
    ISettingsStore* store = open.store;
    open.store = nullptr;
    if (open.abandoned) {
        store->Rollback();
        return;
    }
    if (auto failure = store->Commit()) {
        Log::Error("Settings: a step of play was not saved and was rolled back: " + *failure);
    }
}

}  // namespace eng
