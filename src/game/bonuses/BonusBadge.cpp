/*
 * Asks a supplied condition at a steady interval and shows or hides the badge to match; with no
 * condition set the badge stays hidden.
 */
#include "game/bonuses/BonusBadge.h"

void BonusBadge::OnEnable() { StartCoroutine(Watch()); }

void BonusBadge::Check() {
    if (imgBadge) imgBadge->SetActive(isDue && isDue());
}

eng::Routine BonusBadge::Watch() {
    for (;;) {
        Check();
        co_await eng::WaitSeconds(kCheckSeconds);
    }
}
