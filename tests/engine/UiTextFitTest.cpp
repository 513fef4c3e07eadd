/*
 * Checks that a group of labels ends up at one shared font size, the largest at which each text
 * fits its own label. Labels start with best fit on, FitTogether sets and returns the common size,
 * and the tests measure the text again on their own to confirm it.
 */
#include "engine/ui/TextFit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/TestFonts.h"
#include "engine/UiTestFixture.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Text.h"

namespace {
using namespace eng;

class UiTextFitTest : public UiFixture {
protected:
    void SetUp() override {
        // The base set-up must still run: it installs the UI system and the output size.
        UiFixture::SetUp();
        test_fonts::Load();
    }
    Text& Label(const char* text, float width) {
        return ui::NewText(canvas(), "txt", text, {.size = {width, 40}}, {.size = 30, .bestFit = true});
    }
    static float WidthAt(const Text& text, float size) {
        // The huge bounds keep the text from wrapping, so this is its full one-line width.
        return MeasureText(text.font(), text.text(), {.size = size}, {1e9f, 1e9f}).size.x;
    }
};

TEST_F(UiTextFitTest, TheLongestTextSetsOneSizeForAllAndFits) {
    Text& shortText = Label("PAIR", 200);
    Text& longText = Label("FOUR ACES WITH ANY TWO, THREE OR FOUR", 200);
    const std::vector<Text*> group{&shortText, &longText};

    const float size = FitTogether(group, 30);

    EXPECT_LT(size, 30);
    EXPECT_EQ(shortText.fontSize(), size);
    EXPECT_EQ(longText.fontSize(), size);
    EXPECT_FALSE(shortText.bestFit()) << "a later text change must not pull one label out of the group";
    EXPECT_LE(WidthAt(longText, size), 200);
    EXPECT_GT(WidthAt(longText, size + 1), 200) << "the largest size that fits, not merely one that does";
}

TEST_F(UiTextFitTest, TextsThatAllFitKeepTheLargestSizeAndEmptyOnesDoNotCount) {
    Text& a = Label("PAIR", 200);
    Text& empty = Label("", 10);
    // A null entry must be passed over, and a group with no labels returns the given maximum
    // unchanged.
    const std::vector<Text*> group{&a, &empty, nullptr};
    EXPECT_EQ(FitTogether(group, 30), 30);
    EXPECT_EQ(empty.fontSize(), 30);
    EXPECT_EQ(FitTogether({}, 24), 24);
}

}  // namespace
