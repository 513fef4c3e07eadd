#pragma once
#include "game/poker/CardType.h"
#include "game/poker/LevelScene.h"
#include "game/poker/WinPayMap.h"

// A game's pay table: its rows and its wild rank (CardType::None for none).
struct GameTable {
    WinPayMap rows;
    CardType wild = CardType::None;

    bool operator==(const GameTable&) const = default;
};

// The pay tables of all games. Every builder returns a new table, so a view
// that rewrites a loaded table never changes a later load.
class PayTableCatalogue {
public:
    using Builder = GameTable (*)();

    // The builder of a game; none for the scenes and for values that are not games.
    static Builder GetBuilder(LevelScene level);

    // Tables written out in full.
    static GameTable GetJacksOrBetterData();
    static GameTable GetBonusPokerData();
    static GameTable GetBonusPokerDeluxeData();
    static GameTable GetDoubleBonusData();
    static GameTable GetWhiteHotAcesData();
    static GameTable GetAcesAndFacesData();
    static GameTable GetDoubleDoubleBonusData();
    static GameTable GetTripleDoubleBonusData();
    static GameTable GetAllAmericanData();
    static GameTable GetDeucesWildData();
    static GameTable GetMultiPlayJokersWildData();
    static GameTable GetMultiStrikeBonusDeucesWildData();

    // Variants: a table above with new level-1 pays for some rows.
    static GameTable GetMultiPlayJacksOrBetterData();
    static GameTable GetMultiPlayDoubleDoubleBonusData();
    static GameTable GetMultiPlayDeucesWildData();
    static GameTable GetMultiPlayBonusPokerData();
    static GameTable GetMultiPlayDoubleBonusData();
    static GameTable GetMultiPlaySuperAcesBonusData();
    static GameTable GetMultiPlaySuperDoubleBonusData();
    static GameTable GetMultiPlayTripleDoubleBonusData();
    static GameTable GetMultiStrikeJacksOrBetterData();
    static GameTable GetMultiStrikeDeucesWildData();
    static GameTable GetMultiStrikeBonusPokerData();
    static GameTable GetMultiStrikeDoubleBonusData();
    static GameTable GetMultiStrikeDoubleDoubleBonusData();
    static GameTable GetMultiStrikeTripleDoubleBonusData();
    static GameTable GetMultiStrikeDoubleBonusDeucesWildData();
    static GameTable GetMultiStrikeBonusPokerDeluxeData();
};
