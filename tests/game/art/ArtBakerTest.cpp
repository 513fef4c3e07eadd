/*
 * Bakes a few art jobs and checks the pixels that come out: colours, solid shapes, rounded corners
 * and the effect of a missing font. The fixture bakes its jobs once for the suite, and its tests
 * then only look pictures up by name. The error tests stand apart from the fixture and bake for
 * themselves, reading the log to see what was reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/Runtime.h"
#include "engine/TestFonts.h"
#include "engine/services/Log.h"
#include "game/art/ArtBaker.h"
#include "game/art/ArtNames.h"
#include "game/art/ArtPixels.h"

namespace {
using art_test::JobOf;
using art_test::MeanColour;
using art_test::PixelsOf;
using eng::Bitmap;

class ArtBakerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test_fonts::Install();
        art::ArtBaker baker;
        // A job may draw several pictures: the tests below read more names than these three, so
        // they depend on those pictures sharing a job with one of them.
        for (const char* name : {art::names::kSuitSpade, art::names::kCardBG, art::names::kMask})
            baker.BakeJob(JobOf(name));
    }
};

TEST_F(ArtBakerTest, RedSuitsAreRedAndBlackSuitsNearBlackAndSolidDownTheMiddle) {
    for (int suit = 0; suit < 4; ++suit) {
        SCOPED_TRACE(suit);
        const Bitmap& bmp = *PixelsOf(art::SuitNames()[static_cast<std::size_t>(suit)]);
        const art_test::Mean m = MeanColour(bmp);
        if (suit == 1 || suit == 3) {
            EXPECT_GT(m.r, 150);
            EXPECT_LT(m.g, 60);
            EXPECT_LT(m.b, 60);
        } else {
            // The brightest channel is tested, so one check bounds all three.
            EXPECT_LT(std::max({m.r, m.g, m.b}), 60);
        }
        // A winding slip where parts of an outline overlap cuts a hole: every suit is
        // solid down its middle, from below the heart's notch to above the stem's foot.
        for (int y = bmp.height * 28 / 100; y < bmp.height * 85 / 100; ++y)
            EXPECT_GT(bmp.at(bmp.width / 2, y)[3], 200) << "at row " << y;
        EXPECT_GT(m.coverage, 0.25);
    }
}

TEST_F(ArtBakerTest, CardPicturesHaveRoundedCornersAndOpaqueFaces) {
    for (const char* name : {art::names::kCardBG, art::names::kCardBack, art::names::kSprWild, art::names::kWild,
                             art::names::kLittleWild}) {
        SCOPED_TRACE(name);
        const Bitmap& bmp = *PixelsOf(name);
        // Only a breath of shadow may reach the corners.
        EXPECT_LT(bmp.at(0, 0)[3], 8);
        EXPECT_LT(bmp.at(bmp.width - 1, 0)[3], 8);
        EXPECT_EQ(bmp.at(bmp.width / 2, bmp.height / 3)[3], 255);
    }
    // The lowest channel above 240 means that all three are, so the face is near white and not
    // tinted.
    const std::uint8_t* white = PixelsOf(art::names::kCardBG)->at(64, 90);
    EXPECT_GT(std::min({white[0], white[1], white[2]}), 240);
    const std::uint8_t* mask = PixelsOf(art::names::kMask)->at(1, 1);
    EXPECT_EQ((std::array<int, 4>{mask[0], mask[1], mask[2], mask[3]}), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST(ArtBakerErrorsTest, AJobOutOfRangeLogsAndDrawsNothing) {
    // Clears what earlier tests logged, so that the single line counted below belongs to this
    // call. JobCount() is the first index past the end.
    eng::Log::Drain();
    art::ArtBaker().BakeJob(art::ArtBaker::JobCount());
    const auto lines = eng::Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, eng::Log::Level::Error);
}

TEST(ArtBakerErrorsTest, AMissingFontLeavesPicturesWithoutLettersAndSaysSo) {
    eng::Runtime runtime;  // its asset source has no fonts
    const std::size_t job = JobOf(art::names::kHeld);
    eng::Log::Drain();
    art::ArtBaker().BakeJob(job);
    const auto lines = eng::Log::Drain();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const eng::Log::Line& l) { return l.level == eng::Log::Level::Error; }));
    ASSERT_NE(PixelsOf(art::names::kHeld), nullptr);
    // Measured before the second bake, which draws the same picture again.
    const art_test::Mean plain = MeanColour(*PixelsOf(art::names::kHeld));

    test_fonts::Install();
    art::ArtBaker().BakeJob(job);
    const art_test::Mean lettered = MeanColour(*PixelsOf(art::names::kHeld));
    // The gold plate is drawn either way; the dark red word only with a font.
    EXPECT_NEAR(plain.coverage, lettered.coverage, 0.01);
    // Dark red letters cover part of the gold and lower the mean green, so the plain plate must
    // come out greener.
    EXPECT_GT(plain.g - lettered.g, 10);
}

}  // namespace
