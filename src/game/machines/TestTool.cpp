/*
 * Turns presses on a panel and a script command into the same MachineCtrl fields: five ranks, a
 * flush flag and the flag that turns forcing on. Both routes reach the ranks through one table of
 * member pointers, indexed by card position. Awake registers the instance and, in developer mode,
 * the command; Start then labels the panel and hides it. Nothing here deals a card, so a change
 * shows only once the controller's fields are read.
 */
#include "game/machines/TestTool.h"

#include <array>
#include <cctype>

#include "engine/core/Instance.h"
#include "engine/core/SceneObject.h"
#include "engine/services/DevMode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/machines/MachineCtrl.h"
#include "game/cards/MyColor.h"

eng::Ref<TestTool>& TestTool::instance() { return eng::InstanceOf<TestTool>(); }

namespace {

constexpr std::array<CardType MachineCtrl::*, TestTool::kPositions> kForcedRanks{
    &MachineCtrl::type1, &MachineCtrl::type2, &MachineCtrl::type3, &MachineCtrl::type4, &MachineCtrl::type5};

bool SameColor(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

void TestTool::Awake() {
    instance() = this;
    if (eng::DevMode::enabled()) AddForceCommand();
}

void TestTool::Start() {
    if (tool) {
        // A label is its text's sibling index read as a CardType, and OnBtnTypeText casts that
        // same index, so label and chosen rank agree only while the texts keep their order.
        for (const auto& column : tool->children())
            for (eng::Text* text : column->GetComponentsInChildren<eng::Text>(true))
                text->SetText(std::string(EnumName(static_cast<CardType>(text->gameObject().siblingIndex()))));
        tool->SetActive(false);
    }
    gameObject().SetActive(false);
}

void TestTool::OnDestroy() {
    // Another tool may have registered itself since, and its registration must survive this one's
    // end.
    if (instance() == this) instance() = nullptr;
}

void TestTool::ShowSetResultTool() {
    if (!tool) return;
    tool->SetActive(!tool->activeSelf());
    if (MachineCtrl::instance()) MachineCtrl::instance()->isSetResult = tool->activeSelf();
}

void TestTool::OnBtnSetFlush(eng::Button& btnFlush) {
    auto* image = btnFlush.GetComponent<eng::Image>();
    if (!image) return;
    const eng::Color white = eng::Color::White();
    const eng::Color red = MyColor::red;
    // A button in some third colour is made white first, so its first press turns the switch on.
    if (!SameColor(image->color(), white) && !SameColor(image->color(), red)) image->SetColor(white);
    image->SetColor(SameColor(image->color(), white) ? red : white);
    if (MachineCtrl::instance()) MachineCtrl::instance()->isSetFlush = !SameColor(image->color(), white);
}

void TestTool::OnBtnTypeText(eng::Text& txt) {
    eng::SceneObject& object = txt.gameObject();
    eng::SceneObject* holder = object.parent();
    if (!holder) return;
    // Blackening the whole holder first leaves one red rank in it.
    for (eng::Text* text : holder->GetComponentsInChildren<eng::Text>(true)) text->SetColor(eng::Color::Black());
    txt.SetColor(MyColor::red);
    eng::SceneObject* column = holder->parent() ? holder->parent()->parent() : nullptr;
    const int position = column ? column->siblingIndex() : -1;
    if (position < 0 || position >= kPositions || !MachineCtrl::instance()) return;
    MachineCtrl::instance().get()->*kForcedRanks[static_cast<std::size_t>(position)] =
        static_cast<CardType>(object.siblingIndex());
}

std::optional<CardType> TestTool::ParseRank(const std::string& word) {
    // Rank names are looked up with a leading underscore: q becomes _Q, while t becomes _T and
    // then _10.
    std::string name = "_";
    for (char c : word) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "_T") name = "_10";
    const std::optional<CardType> rank = EnumFromName<CardType>(name);
    // An empty optional differs from None, so an unknown word falls through and is returned empty
    // as well.
    if (rank == CardType::None) return std::nullopt;
    return rank;
}

void TestTool::AddForceCommand() {
    eng::ScriptCommands::Add(*this, {"force", "force R1 R2 R3 R4 R5 [flush] | force off", 1, 6, Force,
                                     "every deal and draw brings these ranks (--dev only); off ends it"});
}

eng::ScriptOutcome TestTool::Force(const eng::ScriptArgs& args) {
    MachineCtrl* ctrl = MachineCtrl::instance().get();
    if (!ctrl) return eng::ScriptOutcome::Error("force: there is no poker table");
    if (args.size() == 1 && args[0] == "off") {
        // The ranks and the flush flag stay stored; only the forcing ends.
        ctrl->isSetResult = false;
        return eng::ScriptOutcome::Ok();
    }
    const bool flush = args.size() == 6 && args[5] == "flush";
    if (args.size() != kPositions && !flush)
        return eng::ScriptOutcome::Error("force takes five ranks and an optional \"flush\", or \"off\"");
    std::array<CardType, kPositions> ranks{};
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const std::optional<CardType> rank = ParseRank(args[i]);
        if (!rank) return eng::ScriptOutcome::Error("force: \"" + args[i] + "\" is not a rank (2-10, T, J, Q, K, A)");
        ranks[i] = *rank;
    }
    // Written only after all five words have parsed, so a bad fifth rank leaves the earlier
    // switches as they were.
    for (std::size_t i = 0; i < ranks.size(); ++i) ctrl->*kForcedRanks[i] = ranks[i];
    ctrl->isSetFlush = flush;
    ctrl->isSetResult = true;
    return eng::ScriptOutcome::Ok();
}
