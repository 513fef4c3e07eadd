/*
 * Checks that settings written within a scope are committed or rolled back as one step. The
 * transaction begins in its constructor and is settled in its destructor, so closing braces mark
 * where commits happen. Nested scopes share the outermost one's transaction. A recording store
 * notes each call, which makes the order of begin, writes and commit visible.
 */
#include "engine/services/SettingsTransaction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/RuntimeContext.h"
#include "engine/RecordingSettingsStore.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"

namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SettingsTransactionTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Settings::Install(store_); }

    RecordingSettingsStore& store() { return *store_; }

private:
    // Declared first, so it exists before SetUp installs the store and is destroyed after the
    // fixture's own pointer to it.
    eng::RuntimeContext context_;  // the store and the log go with it
    std::shared_ptr<RecordingSettingsStore> store_ = std::make_shared<RecordingSettingsStore>();
};

TEST_F(SettingsTransactionTest, NestedScopesJoinTheOutermostWhichCommitsOnce) {
    {
        eng::SettingsTransaction outer;
        eng::Settings::Store().SetInt("charge", 1);
        {
            eng::SettingsTransaction inner;
            eng::Settings::Store().SetInt("exp", 2);
        }
        eng::Settings::Store().SetInt("level", 3);
    }
    EXPECT_THAT(store().calls, ElementsAre("begin", "set charge", "set exp", "set level", "commit"));
    { eng::SettingsTransaction next; }
    EXPECT_THAT(store().calls, ElementsAre("begin", "set charge", "set exp", "set level", "commit", "begin", "commit"));
    EXPECT_TRUE(eng::Log::Drain().empty());
}

TEST_F(SettingsTransactionTest, FailedCommitRollsBackAndLogsOneErrorLine) {
    // Goes straight to the stored values, so the starting amount lies outside the transaction and
    // is what a rollback returns to.
    store().values.SetInt("coins", 100);
    store().commitFailure = "database or disk is full";
    {
        eng::SettingsTransaction tx;
        eng::Settings::Store().SetInt("coins", 90);
        // The commit fails at the closing brace below. No exception leaves the destructor; the
        // failure shows as the log line and the restored values.
        eng::Settings::Store().SetInt("exp", 5);
    }
    EXPECT_EQ(store().GetInt("coins", 0), 100);
    EXPECT_FALSE(store().HasKey("exp"));
    const auto lines = eng::Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, eng::Log::Level::Error);
    EXPECT_THAT(lines[0].text, HasSubstr("database or disk is full"));
}

TEST_F(SettingsTransactionTest, AnExceptionThroughAnyScopeRollsTheWholeStepBack) {
    store().values.SetInt("coins", 100);
    {
        eng::SettingsTransaction outer;
        eng::Settings::Store().SetInt("coins", 90);
        try {
            eng::SettingsTransaction inner;
            eng::Settings::Store().SetInt("exp", 5);
            throw std::runtime_error("step broke");
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(store().calls.back(), "rollback");
    EXPECT_EQ(store().GetInt("coins", 0), 100);
    EXPECT_FALSE(store().HasKey("exp"));
}

}  // namespace
