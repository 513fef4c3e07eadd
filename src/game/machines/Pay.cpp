/*
 * Draws one pay-table row and its highlight. SetPay keeps the exact amounts beside the texts, so
 * ShortenWhatDoesNotFit can switch between full and short forms without reading a figure back from
 * the screen. ShowWinState takes the column to whiten from the controller's current bet level.
 */
#include "game/machines/Pay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/cards/MyColor.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/TextFit.h"
#include "game/cards/MyExtension.h"
#include "game/poker/DisplayNames.h"

namespace {
constexpr eng::Color kHighlighted = eng::Color::White();

void Paint(eng::Text* text, eng::Color color) {
    if (text) text->SetColor(color);
}

void Write(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The bet level whose amount a highlight whitens; 0 without a table.
int CurBetId() { return MachineCtrl::instance() ? MachineCtrl::instance()->curBetId : 0; }
}  // namespace

void Pay::Awake() {
    auto* frame = gameObject().GetComponentInChildren<eng::Image>(true);
    winMask = frame ? &frame->gameObject() : nullptr;
}

std::array<eng::Text*, 5> Pay::BetTexts() const {
    return {txtBet1.get(), txtBet2.get(), txtBet3.get(), txtBet4.get(), txtBet5.get()};
}

void Pay::SetPay(WinType type, CardType wild, std::int64_t bet1, std::int64_t bet2, std::int64_t bet3,
                 std::int64_t bet4, std::int64_t bet5) {
    winType = type;
    Write(txtName, poker::HandName(type, wild));
    // These stay the true values whatever form the cells show.
    amounts_ = {bet1, bet2, bet3, bet4, bet5};
    const auto texts = BetTexts();
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (texts[k]) texts[k]->SetText(eng::NumberFormat::N0(amounts_[k]));
}

void Pay::ShortenWhatDoesNotFit(float size) {
    const auto texts = BetTexts();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (!texts[k]) continue;
        // The full figure goes back first, because the fit test measures the text now in the cell,
        // and an earlier call may have left the short form there.
        texts[k]->SetText(eng::NumberFormat::N0(amounts_[k]));
        if (!eng::FitsAt(*texts[k], size)) texts[k]->SetText(MyExtension::ToShortForm(amounts_[k]));
    }
}

void Pay::ShowWinState(bool isTrue) {
    if (winMask) winMask->SetActive(isTrue);
    if (!isTrue) {
        Paint(txtName.get(), MyColor::yellow);
        for (eng::Text* amount : BetTexts()) Paint(amount, MyColor::yellow);
        return;
    }
    // Turning on only adds white. After a change of bet level the row must be turned off first, or
    // the former column stays white too.
    Paint(txtName.get(), kHighlighted);
    const int column = CurBetId();
    // Level 3 whitens the text at index 2; level 0, meaning no controller, whitens only the name.
    if (column >= 1 && column <= 5) Paint(BetTexts()[static_cast<std::size_t>(column - 1)], kHighlighted);
}
