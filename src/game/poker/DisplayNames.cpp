/*
 * Turns enumerator names into the text players read, by a chain of replacements whose order
 * matters.
 */
#include "game/poker/DisplayNames.h"

#include "game/poker/TextEdit.h"

namespace poker {

using text::ReplaceAll;
using text::TrimStart;

std::string GameName(LevelScene level) {
    std::string name(EnumName(level));
    name = ReplaceAll(std::move(name), "_", " ");
    name = ReplaceAll(std::move(name), "and", "&");
    name = ReplaceAll(std::move(name), "MULTIPLAY", "");
    // Underscores are spaces by now, so cutting a mode prefix leaves a leading space, which the
    // trim below takes off.
    name = ReplaceAll(std::move(name), "MULTISTRIKE", "");
    // The stored names keep their old spelling; the player reads English.
    return TrimStart(ReplaceAll(std::move(name), "JACKES", "JACKS"));
}

std::string HandName(WinType winType, CardType wild) {
    std::string name(EnumName(winType));
    // A name that opens with an underscore gets a leading space here; the trim three steps on
    // removes it.
    name = ReplaceAll(std::move(name), "_", " ");
    name = ReplaceAll(std::move(name), "d", ",");
    name = ReplaceAll(std::move(name), "g", "/");
    name = TrimStart(std::move(name));
    name = ReplaceAll(std::move(name), "Of A", "OF A");
    return wild == CardType::_2 ? name : ReplaceAll(std::move(name), "DEUCE", "WILD");
}

}  // namespace poker
