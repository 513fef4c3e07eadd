/*
 * Supplies eight saved rounds as plain text for the record test, which decodes each one and
 * expects encoding to give back the same characters. Field order, spacing and card spelling are
 * therefore part of what is tested, and tidying a text changes the test.
 */
#pragma once
// Rounds as the previous release stored them under "roundInPlay", taken from
// its seeded runs in the middle of play: what a player upgrading may have waiting.
#include <array>

// The name becomes part of a test's name, so it must be unique and made of letters and digits.
struct StoredRoundFixture {
    const char* name;
    const char* text;
};

// The held flags follow the card positions: 01010 keeps the second and fourth cards, so 6d and 7c
// stand in both dealt and drawn. With ten hands, drawn is the first and extra lists the other
// nine.
inline constexpr std::array<StoredRoundFixture, 8> kStoredRoundFixtures{{
    {"SingleHandHeld",
     "game=JACKS_OR_BETTER;mode=NormalPlay;bet=100;betId=2;hands=1;strike=0;strikeWin=0;free=0;held=01010;dealt=3h 6d Jh 7c Qc"},
    {"SingleHandDrawPressed",
     "game=JACKS_OR_BETTER;mode=NormalPlay;bet=100;betId=2;hands=1;strike=0;strikeWin=0;free=0;held=01010;dealt=3h 6d Jh 7c Qc;drawn=Jd 6d 2h 7c Qh"},
    {"TenHandsHeld",
     "game=MULTIPLAY_JACKES_OR_BETTER;mode=MultiPlay;bet=100;betId=1;hands=10;strike=0;strikeWin=0;free=0;held=10001;dealt=3h 6d Jh 7c Qc"},
    {"TenHandsDrawPressed",
     "game=MULTIPLAY_JACKES_OR_BETTER;mode=MultiPlay;bet=100;betId=1;hands=10;strike=0;strikeWin=0;free=0;held=10001;dealt=3h 6d Jh 7c Qc;drawn=3h Jd 2h Qh Qc;extra=3h 9s 4c 2s Qc,3h 4c 6s 4d Qc,3h Th 2s Kc Qc,3h 7d 9h 5s Qc,3h Ah 2h Ad Qc,3h 5d Qh Kd Qc,3h 4h 5c 7h Qc,3h 8h 9c Qs Qc,3h 9h 2d 6d Qc"},
    {"StrikeBetweenLevels",
     "game=MULTISTRIKE_DEUCES_WILD;mode=MultiStrike;bet=100;betId=1;hands=1;strike=1;strikeWin=400;free=0;held=00000;forced=1;below=As Ad Ah Ks Kd"},
    {"StrikeSecondLevelHeld",
     "game=MULTISTRIKE_DEUCES_WILD;mode=MultiStrike;bet=100;betId=1;hands=1;strike=1;strikeWin=400;free=0;held=01010;forced=1;dealt=Ad Ah Ac Kd Kc;below=As Ad Ah Ks Kd"},
    {"StrikeSecondLevelDrawPressed",
     "game=MULTISTRIKE_DEUCES_WILD;mode=MultiStrike;bet=100;betId=1;hands=1;strike=1;strikeWin=400;free=0;held=01010;forced=1;dealt=Ad Ah Ac Kd Kc;drawn=7h Ah 8d Kd 4d;below=As Ad Ah Ks Kd"},
    {"StrikeFirstLevelHeld",
     "game=MULTISTRIKE_JACKES_OR_BETTER;mode=MultiStrike;bet=100;betId=1;hands=1;strike=0;strikeWin=0;free=0;held=10100;dealt=3h 6s Qs Jh Kd"},
}};
