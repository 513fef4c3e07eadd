#include "app/PaytableCommand.h"

#include <algorithm>
#include <ostream>

#include "app/RulesArguments.h"
#include "app/RulesTable.h"
#include "app/Subcommands.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/BetLadder.h"
#include "game/machines/MachineCtrl.h"
#include "game/cards/ModeOfGame.h"
#include "game/machines/Pay.h"
#include "game/machines/PayTable.h"
#include "game/progress/UIChooseBetPanel.h"

namespace {

bool IsRung(std::int64_t bet) {
    const auto& ladder = BetLadder::kRungs;
    return std::find(ladder.begin(), ladder.end(), bet) != ladder.end();
}

std::string Shown(const eng::Ref<eng::Text>& text) { return text ? text->text() : std::string(); }

void PrintRow(std::ostream& out, const Pay& row) {
    out << Shown(row.txtName);
    for (const eng::Ref<eng::Text>* amount : {&row.txtBet1, &row.txtBet2, &row.txtBet3, &row.txtBet4, &row.txtBet5})
        out << '|' << Shown(*amount);
    out << '\n';
}

// The bet level (1-5) of the marker on show; 0 when none is.
int ShownMarker(const PayTable& table) {
    for (std::size_t i = 0; i < table.imgBetBgs.size(); ++i)
        if (table.imgBetBgs[i] && table.imgBetBgs[i]->gameObject().activeInHierarchy()) return static_cast<int>(i) + 1;
    return 0;
}

void PrintTable(std::ostream& out, const RulesTable& table) {
    const PayTable& view = table.payTable();
    out << "title=" << Shown(view.txtLevelName) << '\n';
    out << "wild=" << EnumName(table.ctrl().wildType) << '\n';
    for (const eng::Ref<Pay>& row : view.pays)
        if (row && row->gameObject().activeInHierarchy()) PrintRow(out, *row);
    out << "marker=" << ShownMarker(view) << '\n';
}

int Fail(std::ostream& err, const std::string& problem) { return RefuseArguments(err, "paytable", problem); }
}  // namespace

int RunPaytableCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parsed = RulesArguments::Parse(args, kPaytableOptions);
    if (!parsed.request) return Fail(err, parsed.error);
    const RulesRequest& request = *parsed.request;
    if (!request.rest.empty()) return Fail(err, "unexpected argument \"" + request.rest.front() + "\"");
    if (const std::string problem = RulesArguments::LevelProblem(request); !problem.empty()) return Fail(err, problem);
    if (!IsRung(request.bet))
        return Fail(err, "--bet " + std::to_string(request.bet) +
                             " is not a bet of the ladder (100, 200, 300, 500, 750, 1000, ...)");
    RulesTable table(request.mode.value_or(ModeOfGame(request.game)));
    table.Open(request.game, request.level, request.bet);
    PrintTable(out, table);
    return 0;
}
