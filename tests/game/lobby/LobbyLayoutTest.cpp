// The lobby's screens keep their texts inside their frames and their
// pictures clear of the bonus bar: checked by the rects they are drawn in.
#include <gtest/gtest.h>

#include "engine/TestFonts.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "game/CanvasRects.h"
#include "game/lobby/LobbyFixture.h"

namespace {

// The width the text's letters take as drawn, shrunk when it fits its rect that way.
float InkWidth(const eng::Text& text) {
    const eng::TextStyle style{.size = text.fontSize(), .bestFit = text.bestFit(), .minSize = 8};
    return eng::MeasureText(text.font(), text.text(), style, text.gameObject().rectSize()).size.x;
}

void ExpectInsideItsFrame(const eng::Text& title, const eng::SceneObject& card, const std::string& what) {
    constexpr float kFrame = 12;
    const eng::Rect outside = canvas_rects::Of(card);
    const eng::Rect box = canvas_rects::Of(title.gameObject());
    EXPECT_LE(InkWidth(title), box.width) << what;
    EXPECT_GE(box.x, outside.x + kFrame) << what;
    EXPECT_LE(box.xMax(), outside.xMax() - kFrame) << what;
}

TEST_F(LobbyFixture, ModeCardAndGameTileTitlesKeepClearOfTheirFrames) {
    test_fonts::Load();
    for (const char* mode : {"btnNormalPlay", "btnMultiPlay", "btnMultiStrike"})
        ExpectInsideItsFrame(*Object(std::string(mode) + "/txtMode").GetComponent<eng::Text>(), Object(mode), mode);
    for (const char* tile : {"objNormalPlayBG/ACESandFACES_POKER", "objMultiStrikeBG/MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS"})
        ExpectInsideItsFrame(*Object(std::string(tile) + "/txtName").GetComponent<eng::Text>(), Object(tile), tile);
}

TEST_F(LobbyFixture, EachListsPictureStaysAboveTheBonusBar) {
    for (const char* list : {"objNormalPlayBG", "objMultiPlayBG", "objMultiStrikeBG"})
        EXPECT_FALSE(canvas_rects::Overlap(Object(std::string(list) + "/imgMode"), Object("UITimeCollect"))) << list;
}

}  // namespace
