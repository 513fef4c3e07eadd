/*
 * Prints one line per game by walking the LevelScene values from first to last, building each
 * game's table just to read its wild rank.
 */
#include "app/GamesCommand.h"

#include <ostream>

#include "app/Subcommands.h"
#include "game/poker/DisplayNames.h"
#include "game/poker/ModeOfGame.h"
#include "game/poker/PayTableCatalogue.h"

namespace {
// The loop casts every integer between these two bounds to LevelScene, so the values must stay
// contiguous; a game numbered past the last bound would not be listed.
constexpr int kFirstGame = static_cast<int>(LevelScene::JACKS_OR_BETTER);
constexpr int kLastGame = static_cast<int>(LevelScene::MULTISTRIKE_TRIO_DOUBLE_DOUBLE_BONUS);
}  // namespace

int RunGamesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) return RefuseArguments(err, "games", "takes no arguments, not \"" + args.front() + "\"");
    for (int value = kFirstGame; value <= kLastGame; ++value) {
        const auto game = static_cast<LevelScene>(value);
        const CardType wild = PayTableCatalogue::GetBuilder(game)().wild;
        out << EnumName(game) << " mode=" << EnumName(ModeOfGame(game)) << " wild=" << EnumName(wild) << " name=\""
            << poker::GameName(game) << "\"\n";
    }
    return 0;
}
