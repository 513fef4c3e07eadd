// The lobby's screens keep their texts inside their frames and their
// pictures clear of the bonus bar: checked by the rects they are drawn in.
#include <gtest/gtest.h>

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

TEST_F(LobbyFixture, ModeCardTitlesKeepClearOfTheirFrames) {
    eng::Fonts::Configure(eng::Fonts::kDejaVuSans, eng::Fonts::kDejaVuSansBold);
    constexpr float kFrame = 12;
    for (const char* mode : {"btnNormalPlay", "btnMultiPlay", "btnMultiStrike"}) {
        const eng::Text& title = *Object(std::string(mode) + "/txtMode").GetComponent<eng::Text>();
        const eng::Rect card = canvas_rects::Of(Object(mode));
        const eng::Rect box = canvas_rects::Of(title.gameObject());
        EXPECT_LE(InkWidth(title), box.width) << mode;
        EXPECT_GE(box.x, card.x + kFrame) << mode;
        EXPECT_LE(box.xMax(), card.xMax() - kFrame) << mode;
    }
}

TEST_F(LobbyFixture, EachListsPictureStaysAboveTheBonusBar) {
    for (const char* list : {"objNormalPlayBG", "objMultiPlayBG", "objMultiStrikeBG"})
        EXPECT_FALSE(canvas_rects::Overlap(Object(std::string(list) + "/imgMode"), Object("UITimeCollect"))) << list;
}

}  // namespace
