#include "engine/services/SettingsTransaction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/RuntimeContext.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"

namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A memory store that notes each transaction call and can be told to fail its commit.
class JournalStore final : public eng::ISettingsStore {
public:
    eng::SettingValue Get(const std::string& key) const override { return values.Get(key); }
    void SetInt(const std::string& key, std::int32_t value) override {
        calls.push_back("set " + key);
        values.SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override { values.SetString(key, value); }
    void DeleteKey(const std::string& key) override { values.DeleteKey(key); }
    void DeleteAll() override { values.DeleteAll(); }
    void Begin() override {
        calls.push_back("begin");
        values.Begin();
    }
    std::optional<std::string> Commit() override {
        calls.push_back("commit");
        if (!commitFailure) return values.Commit();
        values.Rollback();
        return commitFailure;
    }
    void Rollback() override {
        calls.push_back("rollback");
        values.Rollback();
    }

    eng::MemorySettingsStore values;
    std::vector<std::string> calls;
    std::optional<std::string> commitFailure;
};

class SettingsTransactionTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Settings::Install(store_); }

    JournalStore& store() { return *store_; }

private:
    eng::RuntimeContext context_;  // the store and the log go with it
    std::shared_ptr<JournalStore> store_ = std::make_shared<JournalStore>();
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
    store().values.SetInt("coins", 100);
    store().commitFailure = "database or disk is full";
    {
        eng::SettingsTransaction tx;
        eng::Settings::Store().SetInt("coins", 90);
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
