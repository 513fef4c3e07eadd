/*
 * Covers the timed offers of the lobby: when each countdown ends, which offer is shown, and what
 * makes one eligible. Eligibility is settled as the popups are set up, from the calendar and
 * stored purchase markers, while the countdown reads the clock afterwards. Tests that change a
 * marker therefore set the popups up again, and moving the clock alone can leave an offer listed
 * though its time is over.
 */
#include <gtest/gtest.h>

#include "BonusLobbyFixture.h"

namespace {

// An offer's countdown as its popup opens, on a clock that stands still.
struct CountdownCase {
    const char* name;
    eng::DateTime openedAt;
    KindofPopups kind;
    const char* popup;
    // Days, hours, minutes and seconds, two digits each.
    const char* text;
    eng::DateTime end;
};

class OfferCountdown : public BasicBonusLobbyFixture<::testing::TestWithParam<CountdownCase>> {
protected:
    // The base fixture sets the clock from this before making the scene, so each case gets its own
    // weekday and hour.
    eng::DateTime OpenedAt() const override { return GetParam().openedAt; }
};

TEST_P(OfferCountdown, EndsAtTheMidnightOfItsOffer) {
    Popups().ShowPop(GetParam().kind);
    this->RunSeconds(0.1);
    ASSERT_TRUE(Shown(GetParam().popup));
    EXPECT_EQ(TextOf(std::string(GetParam().popup) + "/Time"), GetParam().text);
    // The end is compared as well as the text, so a wrong month or year cannot hide behind a
    // right-looking remainder.
    EXPECT_EQ(ViewOf(GetParam().popup)._time, GetParam().end);
}

using eng::DateTime;
// Wednesday 10:00 to Saturday midnight is 2 days 14 hours. The other cases carry the end over a
// month and a year: Friday the 29th at 18:30 has 2 days 5 hours 30 minutes left until the 2nd.
INSTANTIATE_TEST_SUITE_P(
    Offers, OfferCountdown,
    ::testing::Values(
        CountdownCase{"SuperOnWednesdayEndsSaturday", DateTime::FromParts(2026, 3, 4, 10), KindofPopups::Super,
                      "GO_Super", "02:14:00:00", DateTime::FromParts(2026, 3, 7)},
        CountdownCase{"HotWeekendOnFriday29thEndsOnTheSecondOfNextMonth", DateTime::FromParts(2028, 9, 29, 18, 30),
                      KindofPopups::HotWeekend, "GO_HotWeekend", "02:05:30:00", DateTime::FromParts(2028, 10, 2)},
        CountdownCase{"HappyHourEndsAtMidnight", DateTime::FromParts(2026, 12, 31, 23, 59, 58),
                      KindofPopups::HappyHour, "GO_HappyHour", "00:00:00:02", DateTime::FromParts(2027, 1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

class OfferCountdownFromThursday : public BonusLobbyFixture {
protected:
    eng::DateTime OpenedAt() const override { return eng::DateTime::FromParts(2026, 3, 5, 15); }
};

// On a Thursday the weekend offer is not running, so its view must read as finished and not count
// to some other date. The limited offer does run, and at 15:00 has nine hours left until midnight.
TEST_F(OfferCountdownFromThursday, AViewWhoseOfferDoesNotRunTodayReadsCompleteAtOnce) {
    TimeView& hotWeekend = ViewOf("GO_HotWeekend");
    hotWeekend.Refresh();
    EXPECT_EQ(TextOf("GO_HotWeekend/Time"), "Complete");
    TimeView& limited = ViewOf("GO_Limited");
    limited.Refresh();
    EXPECT_EQ(TextOf("GO_Limited/Time"), "00:09:00:00");
}

// Calendar states are those of the scene's making; the countdown follows the clock.
class DealsOnAWednesday : public BonusLobbyFixture {
protected:
    eng::DateTime OpenedAt() const override { return eng::DateTime::FromParts(2026, 3, 4, 14); }
};

// Special is eligible on this day too, so its staying hidden shows that the search stops at the
// first offer. The mask has to go with the popup it lies behind.
TEST_F(DealsOnAWednesday, ShowDealNowShowsTheFirstOfferInOrderAndOnlyOne) {
    Popups().ShowDealNow();
    this->RunSeconds(0.6);
    EXPECT_TRUE(Shown("GO_Super"));
    EXPECT_TRUE(Shown("Popup/Mask"));
    for (const char* other : {"GO_Special", "GO_Limited", "GO_Welcome", "GO_HotWeekend", "GO_HappyHour"})
        EXPECT_FALSE(Shown(other)) << other;
    Popups().ClosePop(KindofPopups::Super);
    EXPECT_FALSE(Shown("GO_Super"));
    EXPECT_FALSE(Shown("Popup/Mask"));
}

TEST_F(DealsOnAWednesday, AnOfferEndedSinceTheSceneWasMadeIsNotShownNorAnyAfterIt) {
    // The game left running into Saturday: the Super offer is still listed but over.
    clock->Set(eng::DateTime::FromParts(2026, 3, 7, 9));
    // Being listed and having time left are separate answers: the first still holds from set-up,
    // the second follows the moved clock. The expired first offer ends the search, so Special is
    // not tried in its place.
    EXPECT_TRUE(Popups().CanBuyThis(KindofPopups::Super));
    EXPECT_FALSE(Popups().HasDealNow());
    Popups().ShowDealNow();
    this->RunSeconds(0.6);
    EXPECT_FALSE(Shown("Popup/Mask"));
    EXPECT_FALSE(Shown("GO_Super"));
    EXPECT_FALSE(Shown("GO_Special"));
}

TEST_F(DealsOnAWednesday, MarkersAndKindsOutsideTheListDecideEligibility) {
    EXPECT_TRUE(Popups().CanBuyThis(KindofPopups::Special));
    store->SetInt("popupSpecial", 1);
    Popups().InitPopups();  // markers are read as the popups are set up
    EXPECT_FALSE(Popups().CanBuyThis(KindofPopups::Special));
    // HappyHour reads no marker.
    store->SetInt("popupHappyHour", 1);
    EXPECT_TRUE(Popups().CanBuyThis(KindofPopups::HappyHour));
    EXPECT_FALSE(Popups().CanBuyThis(KindofPopups::HotWeekend));
    // Numbers outside the list must be turned away before they are used to look anything up;
    // showing or closing such a kind leaves the screen as it was.
    EXPECT_FALSE(Popups().CanBuyThis(static_cast<KindofPopups>(6)));
    EXPECT_FALSE(Popups().CanBuyThis(static_cast<KindofPopups>(-1)));
    Popups().ShowPop(static_cast<KindofPopups>(9));
    Popups().ClosePop(static_cast<KindofPopups>(9));
    EXPECT_FALSE(Shown("Popup/Mask"));
}

// With Super and Special marked as bought, Welcome is the next to show. Its text is set to the
// word a finished countdown reads, which must not be taken for an ended offer.
TEST_F(DealsOnAWednesday, TheWelcomePopupShowsWhateverItsTextsHoldAndAPurchaseClosesAll) {
    for (const char* marker : {"popupSuper", "popupSpecial"}) store->SetInt(marker, 1);
    Popups().InitPopups();
    this->Object("GO_Welcome/txtOffer").GetComponent<eng::Text>()->SetText("Complete");
    Popups().ShowDealNow();
    this->RunSeconds(0.6);
    EXPECT_TRUE(Shown("GO_Welcome"));
    Popups().CloseAllPop();
    EXPECT_FALSE(Shown("GO_Welcome"));
    EXPECT_FALSE(Shown("Popup/Mask"));
}

TEST_F(DealsOnAWednesday, TheDealsControlWearsItsBadgeAndOpensTheOffer) {
    EXPECT_TRUE(Shown("btnDeals/imgBadge"));
    TapOn("btnDeals");
    this->RunSeconds(0.6);
    EXPECT_TRUE(Shown("GO_Super"));
    TapOn("GO_Super/btnClose");
    this->RunSeconds(0.1);
    EXPECT_FALSE(Shown("GO_Super"));
}

}  // namespace
