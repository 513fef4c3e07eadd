#pragma once
#include "Sound.h"

// The short sounds of the game, one function per clip.
namespace soundgen::clips {

Sound Deal();          // a card slid off the deck with a wooden tock
Sound DealWin();       // three rising chimes
Sound MultiPlayWin();  // a longer run of chimes over coins
Sound NextFree();      // a sweep up to a double chime
Sound Bet(int step);   // step 1..4: the same blip, a little higher each step
Sound Ding();          // a soft tick
Sound Gei();           // a crisp card turn
Sound LevelUp();       // a rising jingle resolving on a horn chord
Sound BtnLucky();      // a bright pop that rises
Sound BtnMenu();       // two low falling notes: not now
Sound BigWin();        // a fanfare
Sound PanelShow();     // a soft whoosh that lands with a pluck
Sound BtnClick();      // a short click
Sound AnimCoin();      // a shower of coins
Sound BtnCollect();    // a chord of chimes with coins
Sound TelevisionSet(); // a screen switching on
Sound GU();            // a wheel's ratchet slowing to a stop
Sound PanelShop();     // a sparkling run up
Sound Pa();            // a soft pop

}  // namespace soundgen::clips
