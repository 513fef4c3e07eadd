/*
 * Checks the offer popups: which offers run at a given moment, in what order they are shown, what
 * their countdowns read, and how they are closed and paged. The fixtures choose the moment the
 * scene opens and the stored markers, since both are read while the popups are set up. Tests then
 * go through the popups control or tap the lobby, and let some frames pass before looking at
 * panels and the dimming mask, because opening and closing take time.
 */
#include <gtest/gtest.h>

#include "BonusLobbyFixture.h"

#include <vector>

#include "engine/input/Input.h"
#include "game/lobby/UILobby.h"

namespace {

// An offer's countdown as its popup opens, on a clock that stands still.
struct CountdownCase {
    const char* name;
    eng::DateTime openedAt;
    KindofPopups kind;
    const char* popup;
    // Days, hours, minutes and seconds, two digits for each.
    const char* text;
    eng::DateTime end;
};

// The case's moment is returned by OpenedAt, so the clock is set to it before the scene is built.
class OfferCountdown : public BasicBonusLobbyFixture<::testing::TestWithParam<CountdownCase>> {
protected:
    eng::DateTime OpenedAt() const override { return GetParam().openedAt; }
};

TEST_P(OfferCountdown, EndsAtTheMidnightOfItsOffer) {
    Popups().ShowPop(GetParam().kind);
    this->RunSeconds(0.1);
    ASSERT_TRUE(Shown(GetParam().popup));
    EXPECT_EQ(TextOf(std::string(GetParam().popup) + "/Time"), GetParam().text);
    // The view holds the end as a moment, not as a remaining time, so it can be compared exactly.
    EXPECT_EQ(ViewOf(GetParam().popup)._time, GetParam().end);
}

using eng::DateTime;
// The cases cross the boundaries where an end date could go wrong. Wednesday 10:00 to Saturday
// 00:00 is 2 days and 14 hours. Friday the 29th at 18:30 to Monday the 2nd is 2 days, 5 hours and
// 30 minutes, over the end of a month. The last one has two seconds left in the year.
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

// Refresh is called directly, with the popups still closed. The weekend offer does not run on a
// Thursday and reads "Complete"; the limited one runs until midnight, and 24:00 - 15:00 leaves
// nine hours.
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

// Special, Welcome and HappyHour are open at this moment too, so this checks that the order
// decides and that the others stay hidden.
TEST_F(DealsOnAWednesday, ShowDealNowShowsTheFirstOfferInOrderAndOnlyOne) {
    Popups().ShowDealNow();
    this->RunSeconds(0.6);
    EXPECT_TRUE(Shown("GO_Super"));
    EXPECT_TRUE(MaskUnder("GO_Super"));
    for (const char* other : {"GO_Special", "GO_Limited", "GO_Welcome", "GO_HotWeekend", "GO_HappyHour"})
        EXPECT_FALSE(Shown(other)) << other;
    Popups().ClosePop(KindofPopups::Super);
    this->RunSeconds(0.4);
    EXPECT_FALSE(Shown("GO_Super"));
    EXPECT_FALSE(MaskShown());
}

TEST_F(DealsOnAWednesday, AnOfferEndedSinceTheSceneWasMadeIsNotShownNorAnyAfterIt) {
    // The game left running into Saturday: the Super offer is still listed but over.
    clock->Set(eng::DateTime::FromParts(2026, 3, 7, 9));
    // Eligibility was settled on Wednesday and still holds, while HasDealNow goes by the clock:
    // Super ended at 00:00 on the 7th, nine hours before this moment.
    EXPECT_TRUE(Popups().CanBuyThis(KindofPopups::Super));
    EXPECT_FALSE(Popups().HasDealNow());
    Popups().ShowDealNow();
    this->RunSeconds(0.6);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(Shown("GO_Super"));
    EXPECT_FALSE(Shown("GO_Special"));
}

TEST_F(DealsOnAWednesday, MarkersAndKindsOutsideTheListDecideEligibility) {
    EXPECT_TRUE(Popups().CanBuyThis(KindofPopups::Special));
    // A stored 1 marks the offer as taken. Writing it alone changes nothing until the popups are
    // set up again.
    store->SetInt("popupSpecial", 1);
    Popups().InitPopups();  // markers are read as the popups are set up
    EXPECT_FALSE(Popups().CanBuyThis(KindofPopups::Special));
    // HappyHour reads no marker.
    store->SetInt("popupHappyHour", 1);
    EXPECT_TRUE(Popups().CanBuyThis(KindofPopups::HappyHour));
    // Refused by the calendar, not by a marker: the weekend offer does not run on a Wednesday.
    EXPECT_FALSE(Popups().CanBuyThis(KindofPopups::HotWeekend));
    // Numbers outside the list are refused, and showing or closing such a kind does nothing, so
    // the mask below stays closed.
    EXPECT_FALSE(Popups().CanBuyThis(static_cast<KindofPopups>(6)));
    EXPECT_FALSE(Popups().CanBuyThis(static_cast<KindofPopups>(-1)));
    Popups().ShowPop(static_cast<KindofPopups>(9));
    Popups().ClosePop(static_cast<KindofPopups>(9));
    EXPECT_FALSE(MaskShown());
}

TEST_F(DealsOnAWednesday, TheWelcomePopupShowsWhateverItsTextsHoldAndAPurchaseClosesAll) {
    // With Super and Special marked as taken, Welcome is the next offer in order for this
    // Wednesday.
    for (const char* marker : {"popupSuper", "popupSpecial"}) store->SetInt(marker, 1);
    Popups().InitPopups();
    // "Complete" is what an ended countdown reads. The welcome popup has to open in spite of it,
    // so its text must not be taken as a sign that the offer is over.
    this->Object("GO_Welcome/txtOffer").GetComponent<eng::Text>()->SetText("Complete");
    Popups().ShowDealNow();
    this->RunSeconds(0.6);
    EXPECT_TRUE(Shown("GO_Welcome"));
    Popups().CloseAllPop();
    // The popup is gone at once, before any frame has run; the mask is given 0.3 seconds to fade.
    EXPECT_FALSE(Shown("GO_Welcome"));
    this->RunSeconds(0.3);
    EXPECT_FALSE(MaskShown());
}

TEST_F(DealsOnAWednesday, TheDealsControlWearsItsBadgeAndOpensTheOffer) {
    EXPECT_TRUE(Shown("btnDeals/imgBadge"));
    TapOn("btnDeals");
    this->RunSeconds(0.6);
    EXPECT_TRUE(Shown("GO_Super"));
    TapOn("GO_Super/btnClose");
    this->RunSeconds(0.4);
    EXPECT_FALSE(Shown("GO_Super"));
}

// Like every panel: a tap beside the popup, or the back key, closes it and does nothing else.
TEST_F(DealsOnAWednesday, APopupClosesByATapBesideItAndByTheBackKey) {
    TapOn("btnDeals");
    this->RunSeconds(0.6);
    this->Tap({360, 1240});  // below the popup, over the lobby's bonus bar
    this->RunSeconds(0.4);
    EXPECT_FALSE(Shown("GO_Super"));
    // The tap must not reach the lobby below as well, where it would open the shop.
    EXPECT_FALSE(Shown("UIShopPanel"));
    TapOn("btnDeals");
    this->RunSeconds(0.6);
    eng::Input::PressKey(eng::Key::Escape);
    this->RunSeconds(0.4);
    EXPECT_FALSE(Shown("GO_Super"));
    // The same key press must not also move the lobby away from its main screen.
    EXPECT_EQ(std::string(UILobby::instance()->ScreenName()), "main");
}

// Paging goes round the offers open now, in the order DEALS picks from; a dot jumps to its offer.
TEST_F(DealsOnAWednesday, EveryOfferOpenNowIsADotAwayAndTheArrowsGoRound) {
    const std::vector<KindofPopups> wednesday{KindofPopups::Super, KindofPopups::Special, KindofPopups::Welcome,
                                              KindofPopups::HappyHour};
    EXPECT_EQ(Popups().DealsNow(), wednesday);
    TapOn("btnDeals");
    this->RunSeconds(0.6);
    // Four offers are open, so dots 0 to 3 are shown and dot 4 is hidden.
    EXPECT_TRUE(Shown("GO_Super/objPager/dots_3"));
    EXPECT_FALSE(Shown("GO_Super/objPager/dots_4"));
    TapOn("GO_Super/objPager/dots_3");
    this->RunSeconds(0.6);
    EXPECT_EQ(Popups().OpenPop(), KindofPopups::HappyHour);
    EXPECT_FALSE(Shown("GO_Super"));
    EXPECT_TRUE(MaskUnder("GO_HappyHour"));
    // HappyHour is the last of the four, so going forward wraps to Super, and going back from
    // Super wraps to HappyHour again.
    TapOn("GO_HappyHour/objPager/btnNextDeal");
    this->RunSeconds(0.6);
    EXPECT_EQ(Popups().OpenPop(), KindofPopups::Super);
    TapOn("GO_Super/objPager/btnPrevDeal");
    this->RunSeconds(0.6);
    EXPECT_EQ(Popups().OpenPop(), KindofPopups::HappyHour);
    // Closing the paged-to offer leaves no dimming behind.
    TapOn("GO_HappyHour/btnClose");
    this->RunSeconds(0.4);
    // OpenPop returns an empty optional when no popup is open.
    EXPECT_FALSE(Popups().OpenPop());
    EXPECT_FALSE(MaskShown());
}

// Which offers a player can reach, hour by hour over a week (2026-03-02 is a Monday;
// the first seven days of the month make Wednesday to Friday super days).
struct WeekCase {
    const char* name;
    eng::DateTime at;
    // The expected offers in the order DEALS picks them; an empty list means that DEALS opens
    // nothing.
    std::vector<KindofPopups> deals;
};

class DealsOverAWeek : public BasicBonusLobbyFixture<::testing::TestWithParam<WeekCase>> {
protected:
    eng::DateTime OpenedAt() const override { return GetParam().at; }
    // The welcome pack taken long ago, so the calendar alone decides.
    void StoreBefore(eng::ISettingsStore& store) override { store.SetInt("popupWelcome", 1); }
};

TEST_P(DealsOverAWeek, EveryOfferTheCalendarAllowsCanBeReached) {
    EXPECT_EQ(Popups().DealsNow(), GetParam().deals);
    TapOn("btnDeals");
    this->RunSeconds(0.6);
    for (std::size_t i = 0; i < GetParam().deals.size(); ++i) {
        // The index counts within the offers open now, so it matches the position in the expected
        // list.
        Popups().ShowDealAt(i);
        this->RunSeconds(0.6);
        EXPECT_EQ(Popups().OpenPop(), GetParam().deals[i]) << i;
    }
    // On a day without offers the loop does not run, and the tap on DEALS must have left nothing
    // open.
    EXPECT_EQ(Popups().OpenPop().has_value(), !GetParam().deals.empty());
}

using K = KindofPopups;
// Neighbouring cases mark the edges. HappyHour is missing at 11:59 on Wednesday and present at
// 12:00 on Thursday. Special runs on Wednesday and Friday, with Limited in its place on Thursday.
// On the 11th, past the first seven days of the month, Super is gone while Special stays.
INSTANTIATE_TEST_SUITE_P(
    Week, DealsOverAWeek,
    ::testing::Values(WeekCase{"MondayMorning", DateTime::FromParts(2026, 3, 2, 9), {}},
                      WeekCase{"TuesdayEvening", DateTime::FromParts(2026, 3, 3, 20), {}},
                      WeekCase{"WednesdayMorning", DateTime::FromParts(2026, 3, 4, 11, 59), {K::Super, K::Special}},
                      WeekCase{"WednesdayAfternoon", DateTime::FromParts(2026, 3, 4, 14),
                               {K::Super, K::Special, K::HappyHour}},
                      WeekCase{"ThursdayAfternoon", DateTime::FromParts(2026, 3, 5, 12),
                               {K::Super, K::Limited, K::HappyHour}},
                      WeekCase{"FridayNight", DateTime::FromParts(2026, 3, 6, 23), {K::Super, K::Special, K::HotWeekend}},
                      WeekCase{"Saturday", DateTime::FromParts(2026, 3, 7, 15), {K::HotWeekend}},
                      WeekCase{"Sunday", DateTime::FromParts(2026, 3, 8, 10), {K::HotWeekend}},
                      WeekCase{"WednesdayAfternoonLaterInTheMonth", DateTime::FromParts(2026, 3, 11, 16),
                               {K::Special, K::HappyHour}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
