#include "app/GamesCommand.h"

#include <ostream>

#include "app/RulesTable.h"
#include "app/Subcommands.h"
#include "game/cards/BetLadder.h"
#include "game/machines/MachineCtrl.h"
#include "game/cards/ModeOfGame.h"

namespace {
constexpr int kFirstGame = static_cast<int>(LevelScene::JACKS_OR_BETTER);
constexpr int kLastGame = static_cast<int>(LevelScene::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS);
}  // namespace

int RunGamesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) return RefuseArguments(err, "games", "takes no arguments, not \"" + args.front() + "\"");
    RulesTable table(PlayMode::NormalPlay);
    for (int value = kFirstGame; value <= kLastGame; ++value) {
        const auto game = static_cast<LevelScene>(value);
        // The wild rank is the one the game's own table sets when it loads.
        table.Open(game, 1, BetLadder::kStartBet);
        out << EnumName(game) << " mode=" << EnumName(ModeOfGame(game)) << " wild=" << EnumName(table.ctrl().wildType)
            << " name=\"" << MachineCtrl::GetLevelNameStr(game) << "\"\n";
    }
    return 0;
}
