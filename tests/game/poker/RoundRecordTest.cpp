#include "game/poker/RoundRecord.h"

#include <gtest/gtest.h>

#include "StoredRoundFixtures.h"

namespace {

using poker::RoundRecord;

class StoredFixture : public ::testing::TestWithParam<StoredRoundFixture> {};

// A round the previous release stored reads back whole and is written again to the same text.
TEST_P(StoredFixture, ReadsBackAndIsWrittenToTheSameText) {
    const RoundRecord::Decoded decoded = RoundRecord::Decode(GetParam().text);
    ASSERT_TRUE(decoded.record) << decoded.error;
    EXPECT_EQ(decoded.record->Encode(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(PreviousRelease, StoredFixture, ::testing::ValuesIn(kStoredRoundFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
