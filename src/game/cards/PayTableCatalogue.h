#pragma once
#include "game/cards/LevelScene.h"
#include "game/cards/WinPayMap.h"

// The pay tables of all games. Every builder returns a new table (so a view
// that rewrites a loaded table never changes a later load) and sets the
// machine controller's wild rank.
class PayTableCatalogue {
public:
    using Builder = WinPayMap (*)();

    // The builder of a game; none for the scenes and for values that are not games.
    static Builder GetBuilder(LevelScene level);

    // Tables written out in full.
    static WinPayMap GetJacksOrBetterData();
    static WinPayMap GetBonusPokerData();
    static WinPayMap GetBonusPokerDeluxeData();
    static WinPayMap GetDoubleBonusData();
    static WinPayMap GetWhiteHotAcesData();
    static WinPayMap GetAcesAndFacesData();
    static WinPayMap GetDoubleDoubleBonusData();
    static WinPayMap GetTripleDoubleBonusData();
    static WinPayMap GetAllAmericanData();
    static WinPayMap GetDeucesWildData();
    static WinPayMap GetMultiPlayJokersWildData();
    static WinPayMap GetMultiStrikeBonusDeucesWildData();

    // Variants: a table above with new level-1 pays for some rows.
    static WinPayMap GetMultiPlayJacksOrBetterData();
    static WinPayMap GetMultiPlayDoubleDoubleBonusData();
    static WinPayMap GetMultiPlayDeucesWildData();
    static WinPayMap GetMultiPlayBonusPokerData();
    static WinPayMap GetMultiPlayDoubleBonusData();
    static WinPayMap GetMultiPlaySuperAcesBonusData();
    static WinPayMap GetMultiPlaySuperDoubleBonusData();
    static WinPayMap GetMultiPlayTripleDoubleBonusData();
    static WinPayMap GetMultiStrikeJacksOrBetterData();
    static WinPayMap GetMultiStrikeDeucesWildData();
    static WinPayMap GetMultiStrikeBonusPokerData();
    static WinPayMap GetMultiStrikeDoubleBonusData();
    static WinPayMap GetMultiStrikeDoubleDoubleBonusData();
    static WinPayMap GetMultiStrikeTripleDoubleBonusData();
    static WinPayMap GetMultiStrikeDoubleBonusDeucesWildData();
    static WinPayMap GetMultiStrikeBonusPokerDeluxeData();
};
