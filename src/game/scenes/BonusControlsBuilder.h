#pragma once
namespace eng {
class SceneObject;
}

// The bonus controls of the lobby's main screen, into `lobby`:
//   btnDailyBonus   the gift: opens the daily bonus panel; imgBadge while today's reward waits
//   btnDeals        the offers of the day (ShowDealNow); imgBadge while one may be bought
void BuildBonusControls(eng::SceneObject& lobby);

// The timed collect view "UITimeCollect" into the lobby's screens, shown on
// the main screen and the game lists:
//   txtTimeShow         the countdown
//   collectPointTrans   the five step markers imgCollectPoint_0 ... imgCollectPoint_4
//   btnCollect          collects the step that is due
//   btnBS               shows BS, the bubble explaining the bonus; a tap on BS closes it
//   tcGame              the TimeCollectGame that opens the wheel
void BuildTimeCollect(eng::SceneObject& screens);
