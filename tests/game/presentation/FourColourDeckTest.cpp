/*
 * Checks that the four-colour deck setting changes suit inks and pictures on the table and is read
 * back from the settings store. The fixture adds the two extra suit pictures to the sprite
 * library, and a test then opens the settings panel. One test shows cards and presses the switch
 * twice, following the change through to the cards and the stored number; the other prepares the
 * store first and looks at the state the panel opens with.
 */
#include "game/art/FourColourDeck.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <variant>

#include "engine/core/Instantiate.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/art/ArtNames.h"
#include "game/art/Palette.h"
#include "game/poker/CardData.h"
#include "game/cards/MyColor.h"
#include "game/machines/MachineMultiPlay.h"
#include "game/machines/MultiTableFixture.h"
#include "game/scenes/SettingPanelBuilder.h"

namespace {
namespace names = art::names;

// A multi-hand table with the settings panel, and the four-colour deck's
// pictures in the sprite library.
class FourColourDeckTest : public MultiTableFixture<MachineMultiPlay> {
protected:
    void SetUp() override {
        MultiTableFixture::SetUp();
        // One pixel is enough, since the tests compare sprite pointers and not what the pictures
        // show. The returned pointers are kept for that comparison.
        greenClub = eng::SpriteLibrary::Get().Add(names::kSuitClubGreen, eng::Bitmap(1, 1));
        blueDiamond = eng::SpriteLibrary::Get().Add(names::kSuitDiamondBlue, eng::Bitmap(1, 1));
    }

    // The panel gets one frame before it is returned, so tests read its fields only after that
    // frame.
    UISettingPanel& OpenPanel() {
        UISettingPanel& panel = BuildSettingPanel(Object("Canvas"));
        Frames(1);
        return panel;
    }
    // A card of the main hand and one of an extra hand, showing these cards.
    void Show(const CardPtr& large, const CardPtr& small) {
        OpenGame(LevelScene::MULTIPLAY_JACKES_OR_BETTER, PlayMode::MultiPlay);
        main().ResetCard(large, false);
        extra().ResetCard(small, false);
    }
    MyCard& main() const { return *multi->cards[0]; }
    MyCard& extra() const { return *multi->listExtraCards[3][2]; }
    // Empty when the key is missing or holds a value of another type, which keeps a stored 0 apart
    // from nothing stored.
    std::optional<int> Stored() const {
        const eng::SettingValue value = store->Get(FourColourDeck::kKey);
        if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
        return std::nullopt;
    }

    eng::SpritePtr greenClub, blueDiamond;
    // The second argument is the suit: 2 for clubs, 3 for diamonds, 0 for spades. The same numbers
    // are used below for RankInk and for the index into listCardTypeOf4.
    CardPtr club = std::make_shared<CardData>(CardType::_5, 2);
    CardPtr diamond = std::make_shared<CardData>(CardType::_9, 3);
    CardPtr spade = std::make_shared<CardData>(CardType::_9, 0);
};

TEST_F(FourColourDeckTest, TheSwitchRecoloursEveryCardLargeAndSmallAtOnceAndIsStored) {
    UISettingPanel& panel = OpenPanel();
    Show(club, diamond);
    EXPECT_EQ(main().txtCardName->color(), eng::Color::Black());
    EXPECT_EQ(extra().txtCardName->color(), MyColor::red);
    EXPECT_EQ(Stored(), std::nullopt) << "off by default, nothing written";

    // No card is reset between the switch and the checks, so the cards already on the table have
    // to be recoloured by the switch itself.
    panel.OnBtnFourColorDeck();
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(main().txtCardName->color(), art::palette::kSuitGreen);
    EXPECT_EQ(main().cardMiniTypeof4->sprite(), greenClub);
    EXPECT_EQ(extra().txtCardName->color(), art::palette::kSuitBlue);
    EXPECT_EQ(extra().cardTypeof4->sprite(), blueDiamond);

    main().ResetCard(spade, false);  // spades and hearts keep their inks
    EXPECT_EQ(main().txtCardName->color(), eng::Color::Black());

    panel.OnBtnFourColorDeck();
    // Switching off writes 0 and does not remove the key, unlike the untouched state above.
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(extra().txtCardName->color(), MyColor::red);
    EXPECT_EQ(extra().cardTypeof4->sprite(), ctrl->listCardTypeOf4[3]);  // the table's own diamond
}

TEST_F(FourColourDeckTest, OnlyAStoredOneTurnsTheDeckOnAtStart) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{1, true}, Case{0, false}, Case{-1, false}, Case{7, false}}) {
        // The store is emptied and filled before the panel is built, so each round starts from its
        // own stored value and not from the last round's.
        store->DeleteAll();
        if (c.stored) store->SetInt(FourColourDeck::kKey, *c.stored);
        UISettingPanel& panel = OpenPanel();
        // 99 labels the case with nothing stored in a failure message; none of the stored values
        // is 99.
        EXPECT_EQ(panel.isFourColorDeck, c.on) << c.stored.value_or(99);
        EXPECT_EQ(FourColourDeck::IsOn(), c.on);
        EXPECT_EQ(FourColourDeck::RankInk(2), c.on ? art::palette::kSuitGreen : eng::Color::Black());
        // Destroying takes effect at the end of a frame, so one frame runs before the next round
        // builds its panel.
        eng::Destroy(panel.gameObject());
        Frames(1);
    }
}

}  // namespace
