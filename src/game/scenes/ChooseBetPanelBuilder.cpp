/*
 * Builds the panel for choosing a bet, a scrolling list with one rung per entry of the panel's
 * betData, and the button that opens it. The panel component is added first because the list takes
 * its length from it and every tap handler calls it. Each rung has two tap areas: its text chooses
 * the bet, and a clear button under the lock picture takes the tap instead while the lock shows.
 * The opening button needs a finished panel, since it shows the current bet as its caption.
 */
#include "game/scenes/ChooseBetPanelBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/cards/MyColor.h"
#include "game/cards/MyExtension.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/scenes/PanelParts.h"
#include "game/scenes/SpriteOrColour.h"
#include "game/scenes/Theme.h"

namespace {
namespace palette = art::palette;
using eng::Vec2;

constexpr Vec2 kPanelSize{560, 450};
constexpr float kTitleHeight = 80;
constexpr int kRungsInView = 6;
constexpr float kViewWidth = 420;
constexpr float kLockSize = 40;
constexpr float kRungFontSize = theme::type::kTitle;

// Derived from the rung spacing, so exactly six whole rungs fit whatever that spacing is.
float ViewHeight() { return kRungsInView * UIChooseBetPanel::kRungSpacing; }

// The text is its own tap target, hence raycastTarget. It starts empty and grey, and its place
// comes from the layout group on content rather than from here.
eng::Text& BuildRung(UIChooseBetPanel& panel, eng::SceneObject& content, int index) {
    const float h = UIChooseBetPanel::kRungSpacing;
    eng::Text& rung = eng::ui::NewText(
        content, "txtBets_" + std::to_string(index), "", {.size = {kViewWidth, h}},
        {.size = kRungFontSize, .color = MyColor::gray, .style = eng::FontStyle::Bold, .raycastTarget = true});
    // The lock's centre is at 210 - 40 = 170, so it spans 150 to 190 and leaves 20 free at the
    // rung's right edge.
    eng::SceneObject& lock = eng::ui::NewImage(rung.gameObject(), "imgLock",
                                               {.at = {kViewWidth / 2 - kLockSize, 0}, .size = {kLockSize, kLockSize}},
                                               SpriteOrColour(art::names::kLock, palette::kCardEdge, false))
                                 .gameObject();
    eng::Button& button = rung.gameObject().AddComponent<eng::Button>();
    // The lambda holds plain pointers. Registering it with the panel and wrapping it in WhileAlive
    // for the rung ties it to both objects it uses.
    button.onClick.Add(panel, eng::WhileAlive(rung, [owner = &panel, text = &rung] { owner->OnBtnChooseBet(*text); }));
    // Over the whole rung while its lock shows (unlocking hides the lock, and this with it).
    eng::Button& locked = eng::ui::NewButton(lock, "btnLocked", {.at = {-(kViewWidth / 2 - kLockSize), 0}, .size = {kViewWidth, h}},
                                             {.color = eng::Color::Clear()});
    locked.onClick.Add(panel, eng::WhileAlive(rung, [owner = &panel, text = &rung] { owner->OnBtnLockedRung(*text); }));
    return rung;
}

eng::SceneObject& BuildContent(UIChooseBetPanel& panel, eng::SceneObject& view) {
    // Read once while building, so betData must already be filled when the component has been
    // added; later entries would get no rung.
    const int rungs = static_cast<int>(panel.betData.size());
    // Room below the top rung, so the view can stand with the highest rung that
    // opening brings to the top there, and the scroll view keeps it.
    const float roomBelow = ViewHeight() - UIChooseBetPanel::kRungsFromEnds * UIChooseBetPanel::kRungSpacing;
    // Less the view's height, this leaves (rungs - kRungsFromEnds) spacings of scrolling, which is
    // the furthest the list can move up.
    const float height = static_cast<float>(rungs) * UIChooseBetPanel::kRungSpacing + roomBelow;
    eng::SceneObject& content = view.CreateChild("transBetContent");
    content.rect() = {
        .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .sizeDelta = {kViewWidth, height}};
    // Stacks the rungs in the order they are created, so index 0 is at the top.
    content.AddComponent<eng::VerticalLayoutGroup>().SetChildAlignment(eng::TextAnchor::UpperCenter);
    for (int i = 0; i < rungs; ++i) BuildRung(panel, content, i);
    return content;
}

// Top-centred pivots on both the view and the list, so the list's local
// position is how far it has been moved up from the top.
void BuildScrollView(UIChooseBetPanel& panel, eng::SceneObject& body) {
    // With the body's origin at its centre, the upper edge is at 225, and taking off the title's
    // 80 puts the view's top at 145.
    const float top = kPanelSize.y / 2 - kTitleHeight;
    eng::Image& view = eng::ui::NewImage(body, "scroll", {.size = {kViewWidth, ViewHeight()}}, {.color = theme::kView});
    eng::SceneObject& viewObject = view.gameObject();
    viewObject.rect().pivot = {0.5f, 1};
    viewObject.SetAnchoredPosition({0, top});
    // Clips the rungs outside the view, which would otherwise draw over the title and past the
    // panel.
    viewObject.AddComponent<eng::RectMask>();
    auto& scroll = viewObject.AddComponent<eng::ScrollRect>();
    scroll.SetAxes(false, true);
    eng::SceneObject& content = BuildContent(panel, viewObject);
    scroll.SetContent(&content);
    panel.transBetContent = content;
}
}  // namespace

UIChooseBetPanel& BuildChooseBetPanel(eng::SceneObject& parent) {
    eng::SceneObject& body = panel_parts::NewPanelBody(parent, "UIChooseBetPanel", kPanelSize);
    UIChooseBetPanel& panel = body.AddComponent<UIChooseBetPanel>();
    panel_parts::NewTitle(body, "txtBetTitle", "CHOOSE BET", kTitleHeight);
    BuildScrollView(panel, body);
    panel_parts::NewCloseButton(body, eng::WhileAlive(panel, [owner = &panel] { owner->ClosePanel(); }));
    return panel;
}

// Call this after BuildChooseBetPanel. The caption is the bet at this moment; the button is also
// stored in the panel, which gives the panel a way to reach it later.
eng::Button& BuildChooseBetButton(eng::SceneObject& parent, eng::ui::Place place, UIChooseBetPanel& panel) {
    eng::Button& button = eng::ui::NewButton(
        parent, "btnChoose", place, SpriteOrColour(art::names::kButtonBlue, palette::kRoyal),
        MyExtension::ToString2(panel.ChooseBet()), {.size = place.size.y * 0.5f, .style = eng::FontStyle::Bold});
    button.onClick.Add(panel, [owner = &panel] { owner->ShowPanel(true); });
    panel.btnChoose = button;
    return button;
}
