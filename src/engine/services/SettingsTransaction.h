#pragma once

namespace eng {

class ISettingsStore;

// Keys that change together are written together: every write made while one
// of these is alive reaches the installed store in one transaction, so a
// process killed at any moment leaves the state before the step or after it.
//
//     { eng::SettingsTransaction tx; ...several Set calls...; }
//
// A scope opened inside another joins it; leaving the outermost commits. A
// commit that fails is rolled back with one error line, and a scope left by an
// exception rolls the whole transaction back.
class SettingsTransaction {
public:
    SettingsTransaction();
    ~SettingsTransaction();
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;

private:
    int exceptionsAtEntry_;
};

}  // namespace eng
