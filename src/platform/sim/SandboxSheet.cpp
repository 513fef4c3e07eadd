/*
 * Builds the sheet that asks the player to confirm a simulated purchase, and passes the tap on as
 * true or false. A tap does not close the sheet here: whoever receives the answer does that
 * through Close. No state is kept between calls, so ignoring a second answer is also up to the
 * receiver.
 */
#include "platform/sim/SandboxSheet.h"

#include "engine/ui/Text.h"
#include "platform/sim/SimOverlay.h"

namespace plat {
namespace {
using eng::Color;
using eng::Vec2;

// Partly transparent, so the game stays visible behind the sheet.
const Color kBackdrop = Color::Rgb255(0, 0, 0, 150);
const Color kSheet = Color::Rgb255(246, 246, 248);
const Color kMuted = Color::Rgb255(110, 110, 118);
const Color kNoticeBox = Color::Rgb255(255, 243, 205);
const Color kNoticeInk = Color::Rgb255(120, 80, 0);
// Colours the price as well as the Confirm button.
const Color kConfirm = Color::Rgb255(0, 122, 255);
const Color kCancel = Color::Rgb255(224, 224, 230);

constexpr Vec2 kSheetSize{680, 600};
constexpr float kSheetY = -320;
}  // namespace

eng::SceneObject* SandboxSheet::Open(const std::string& product, const std::string& price,
                                     std::function<void(bool)> answer) {
    eng::SceneObject* overlay = sim_overlay::Open(kName, kBackdrop);
    // No overlay means no sheet and no call to answer, so the caller has to deal with null itself.
    if (!overlay) return nullptr;
    eng::SceneObject& sheet = sim_overlay::Card(*overlay, "sheet", {0, kSheetY}, kSheetSize, kSheet);
    sim_overlay::Badge(sheet, "SANDBOX", {0, 250}, {220, 48}, 26);
    sim_overlay::Label(sheet, "txtHeading", "Confirm your purchase", {0, 185}, {600, 50}, 34, kMuted);
    sim_overlay::Label(sheet, "txtProduct", product.empty() ? "Unnamed product" : product, {0, 115}, {620, 70}, 50,
                       sim_overlay::kInk, true);
    sim_overlay::Label(sheet, "txtPrice", price.empty() ? "No price" : price, {0, 45}, {400, 60}, 44, kConfirm, true);
    eng::SceneObject& notice = sim_overlay::Card(sheet, "notice", {0, -50}, {600, 84}, kNoticeBox);
    sim_overlay::Label(notice, "txtNotice", kNotice, {0, 0}, {560, 60}, 30, kNoticeInk, true);
    // Each button holds its own copy of answer, so neither relies on this call's parameter after
    // Open returns.
    auto cancel = [answer] { answer(false); };
    auto confirm = [answer] { answer(true); };
    // The centres are 320 apart and each button is 290 wide, which leaves a gap of 30 between
    // them.
    sim_overlay::Button(sheet, "btnCancel", "Cancel", {-160, -190}, {290, 96}, kCancel, sim_overlay::kInk, cancel);
    sim_overlay::Button(sheet, "btnConfirm", "Confirm", {160, -190}, {290, 96}, kConfirm, Color::White(), confirm);
    return overlay;
}

void SandboxSheet::Close(eng::Ref<eng::SceneObject>& sheet) { sim_overlay::Close(sheet); }

}  // namespace plat
