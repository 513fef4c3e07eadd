/*
 * Checks the pay table as the player reads it: row names, amounts, the marked bet column and the
 * lit winning row. Each test loads a game with ResetPayTable and then compares texts, colours and
 * active flags. Two shared inputs steer the result: the controller's curBetId in single-hand play,
 * and the panel's chooseBet once the machine's playMode is a multi mode. PayPanelTest repeats the
 * setup with the panel look and checks layout and shortened figures, and the last test builds a
 * table into a scene that is already live.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/TestFonts.h"
#include "engine/core/Scene.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "game/machines/MachineCtrl.h"
#include "game/cards/MyColor.h"
#include "game/machines/Pay.h"
#include "game/machines/PayTable.h"
#include "game/machines/Win.h"
#include "game/machines/ModeMachine.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/scenes/PayTableBuilder.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/TextFit.h"
#include "game/CanvasRects.h"

namespace {

using L = LevelScene;
using enum WinType;

// The built single-hand view on a live table with a bet ladder.
class PayTableViewTest : public EngineFixture {
protected:
    void SetUp() override {
        // What the player reads depends on what fits: a full figure, or its short form.
        test_fonts::Load();
        OpenScene([this](eng::Scene& scene) {
            panel = &scene.CreateRoot("UIChooseBetPanel").AddComponent<UIChooseBetPanel>();
            eng::SceneObject& root = scene.CreateRoot("MachineCtrl");
            ctrl = &root.AddComponent<MachineCtrl>();
            machine = &root.AddComponent<ModeMachine>();
            table = &Build(root);
        });
        // Tests steer the table through these two: the panel supplies the bet ladder and the
        // machine the play mode. They are connected before a game is loaded.
        ctrl->chooseBetPanel = panel;
        ctrl->curMachine = machine;
    }

    // Virtual so a derived fixture can build another look. SetUp calls it after construction, so
    // the override is the one that runs.
    virtual PayTable& Build(eng::SceneObject& root) { return BuildPayTable(root, {.size = {700, 620}}, PayTableLook::OnTable); }

    Pay& row(int i) const { return *table->pays.at(static_cast<std::size_t>(i)); }
    // A row as the player reads it: name and amounts between bars.
    std::string Reads(int i) const {
        // Gives lines such as "JACKS OR BETTER|1|2|3|4|5": the name, then one amount per bet
        // column.
        std::string line = row(i).txtName->text();
        for (eng::Text* amount : row(i).BetTexts()) line += "|" + amount->text();
        return line;
    }
    int ShownRows() const {
        int shown = 0;
        // Loops below use this count as an upper row index, which works only while the shown rows
        // fill the table from the top.
        for (const auto& pay : table->pays) shown += pay->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    std::vector<bool> Markers() const {
        std::vector<bool> shown;
        for (const auto& marker : table->imgBetBgs) shown.push_back(marker->gameObject().activeSelf());
        return shown;
    }
    static Win WinOf(WinType type, std::int64_t coins) {
        Win win;
        win.winType = type;
        win.winCoins = coins;
        return win;
    }
    bool Highlighted(int i) const { return row(i).winMask->activeSelf(); }

    UIChooseBetPanel* panel = nullptr;
    MachineCtrl* ctrl = nullptr;
    ModeMachine* machine = nullptr;
    PayTable* table = nullptr;
};

TEST_F(PayTableViewTest, SingleHandShowsCreditsAndMarksOnlyTheBetLevelsColumn) {
    // The table has 13 rows whatever the game; one with fewer hands hides the rest, as the 9 shown
    // here prove.
    ASSERT_EQ(table->pays.size(), 13u);
    ctrl->curBetId = 3;
    table->ResetPayTable(L::JACKS_OR_BETTER);
    EXPECT_EQ(table->txtLevelName->text(), "JACKS OR BETTER");
    EXPECT_EQ(ShownRows(), 9);
    // Credits grow evenly for the first four bet levels, 250 each, but the fifth pays 4,000
    // instead of 1,250.
    EXPECT_EQ(Reads(0), "ROYAL FLUSH|250|500|750|1,000|4,000");
    EXPECT_EQ(Reads(8), "JACKS OR BETTER|1|2|3|4|5");
    // curBetId counts from 1, so level 3 marks the entry at index 2.
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, true, false, false}));

    ctrl->curBetId = 5;
    // Moves the marker alone; the game need not be loaded again when the bet level changes.
    table->SetBetIdBg();
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(PayTableViewTest, AWinLightsItsRowAndTheBetLevelsAmountOnly) {
    ctrl->curBetId = 3;
    table->ResetPayTable(L::JACKS_OR_BETTER);
    // A full house pays 9 credits per level, so level 3 shows 9 x 3 = 27, and the win is 2,700
    // coins. OnCheckWin returns the row it found so that callers can use its texts.
    EXPECT_EQ(table->OnCheckWin(WinOf(FULL_HOUSE, 2700)), &row(3));
    EXPECT_TRUE(Highlighted(3));
    EXPECT_EQ(row(3).txtName->color(), eng::Color::White());
    const auto amounts = row(3).BetTexts();
    EXPECT_EQ(amounts[2]->text(), "27");
    EXPECT_EQ(amounts[2]->color(), eng::Color::White());
    for (int k : {0, 1, 3, 4}) EXPECT_EQ(amounts[static_cast<std::size_t>(k)]->color(), MyColor::yellow) << k;
    EXPECT_FALSE(Highlighted(0));

    // A hand that pays nothing leaves the highlight; another win moves it.
    EXPECT_EQ(table->OnCheckWin(WinOf(FLUSH, 0)), nullptr);
    EXPECT_TRUE(Highlighted(3));
    // The old row must get both its name and its amount back to yellow; the pointers in amounts
    // still refer to the texts of row 3.
    table->OnCheckWin(WinOf(TWO_PAIR, 600));
    EXPECT_FALSE(Highlighted(3));
    EXPECT_EQ(row(3).txtName->color(), MyColor::yellow);
    EXPECT_EQ(amounts[2]->color(), MyColor::yellow);
    EXPECT_TRUE(Highlighted(7));

    // A hand the table does not list clears the highlight and finds no row.
    EXPECT_EQ(table->OnCheckWin(WinOf(_4_ACES, 8000)), nullptr);
    // Unlike the hand that paid nothing, this one has coins but no row here, so the old highlight
    // goes out although no new one is lit.
    EXPECT_FALSE(Highlighted(7));
}

TEST_F(PayTableViewTest, MultiModesShowCoinsAtTheBetAndTheNextFourRungs) {
    machine->playMode = PlayMode::MultiPlay;
    table->ResetPayTable(L::MULTIPLAY_JACKES_OR_BETTER);
    // A multi mode multiplies the per-credit pay by each bet on the ladder, here 100, 200, 300,
    // 500 and 750. The royal flush pays 800, so 800 x 100 = 80K and 800 x 750 = 600K.
    EXPECT_EQ(Reads(0), "ROYAL FLUSH|80K|160K|240K|400K|600K");
    // Full figures where they fit, short forms where they do not.
    EXPECT_EQ(Reads(3), "FULL HOUSE|900|1,800|2,700|4,500|6,750");
    // The chosen bet is itself the first column, so the marker stays there instead of following
    // curBetId.
    EXPECT_EQ(Markers(), (std::vector<bool>{true, false, false, false, false}));

    // The row is found for the machine's texts but never lit in these modes.
    EXPECT_EQ(table->OnCheckWin(WinOf(FULL_HOUSE, 900)), &row(3));
    EXPECT_FALSE(Highlighted(3));
    EXPECT_EQ(row(3).txtName->color(), MyColor::yellow);

    panel->chooseBet = 50'000'000;  // one rung below the top
    table->UpdatePays();
    // Jacks or better pays 1 for 1, so the columns show the bets themselves. The ladder ends at
    // 100M, and the columns past the end repeat that top bet.
    EXPECT_EQ(Reads(8), "JACKS OR BETTER|50M|100M|100M|100M|100M");
    panel->chooseBet = 100'000'000;
    table->UpdatePays();
    // 800 x 100,000,000 is 80,000,000,000, more than 32 bits can hold, so these products need a
    // 64-bit type.
    EXPECT_EQ(Reads(0), "ROYAL FLUSH|80B|80B|80B|80B|80B");
}

TEST_F(PayTableViewTest, NamesShareOneTypeSizeAndAmountsAnotherAtTheLargestThatFits) {
    // Collects the distinct type sizes over the shown rows; a set of one element means that they
    // all share a size.
    auto sizes = [this](auto textOf) {
        std::set<float> found;
        for (int i = 0; i < ShownRows(); ++i) found.insert(textOf(row(i))->fontSize());
        return found;
    };
    auto name = [](const Pay& pay) { return pay.txtName.get(); };
    auto amount = [](const Pay& pay) { return pay.txtBet5.get(); };
    auto fits = [](const eng::Text& text) {
        // The huge limits keep the text from wrapping, so the measured width is that of one
        // unbroken line and can be compared with the width of its box.
        const eng::Vec2 used = eng::MeasureText(text.font(), text.text(), {.size = text.fontSize()}, {1e9f, 1e9f}).size;
        return used.x <= text.gameObject().rectSize().x;
    };

    table->ResetPayTable(L::JACKS_OR_BETTER);
    const float shortNames = *sizes(name).begin();
    table->ResetPayTable(L::DOUBLE_DOUBLE_BONUS);  // "4 2s,3s,4s, W/ ACE,2,3,4" is the longest of all
    // Asserted before the sizes are compared: with more than one size, begin() would give just the
    // smallest.
    ASSERT_EQ(sizes(name).size(), 1u);
    ASSERT_EQ(sizes(amount).size(), 1u);
    EXPECT_LT(*sizes(name).begin(), shortNames);
    for (int i = 0; i < ShownRows(); ++i) {
        EXPECT_TRUE(fits(*row(i).txtName)) << row(i).txtName->text();
        for (const eng::Text* text : row(i).BetTexts()) EXPECT_TRUE(fits(*text)) << text->text();
    }
    // The size must be worked out afresh on each load. Starting from the already reduced size
    // would leave the short names small for good.
    table->ResetPayTable(L::JACKS_OR_BETTER);
    EXPECT_EQ(*sizes(name).begin(), shortNames) << "short names grow back after a game of long ones";
}

TEST_F(PayTableViewTest, EachLoadStartsFromAFreshTableWhateverTheViewWroteIntoTheLastOne) {
    machine->playMode = PlayMode::MultiStrike;
    table->ResetPayTable(L::MULTIPLAY_JACKES_OR_BETTER);
    // Multi modes write coins into the loaded table itself: 800 x 200 = 160,000 at index 1.
    EXPECT_EQ(table->dicWin.Find(ROYAL_FLUSH)->at(1), 160'000);

    machine->playMode = PlayMode::NormalPlay;
    table->ResetPayTable(L::MULTIPLAY_JACKES_OR_BETTER);
    // Back in single-hand play index 1 is 500 again. Had the load reused the rewritten row,
    // 160,000 would still be there.
    EXPECT_EQ(*table->dicWin.Find(ROYAL_FLUSH), (PayRow{800, 500, 750, 1000, 4000}));
    EXPECT_EQ(Reads(0), "ROYAL FLUSH|800|500|750|1,000|4,000");
}

TEST_F(PayTableViewTest, RowNamesFollowTheWildRankOfTheGameJustLoaded) {
    struct Expected {
        L game;
        int row;
        const char* name;
    };
    // Alternating wild games, so a name written before the new wild rank is set shows.
    const Expected cases[] = {
        {L::MULTIPLAY_JOKERS_WILD, 0, "ROYAL FLUSH NO WILDS"}, {L::MULTIPLAY_JOKERS_WILD, 2, "ROYAL FLUSH W/ WILD"},
        {L::DEUCES_WILD, 0, "ROYAL FLUSH NO DEUCES"},          {L::DEUCES_WILD, 2, "ROYAL FLUSH W/ DEUCE"},
        {L::MULTIPLAY_JOKERS_WILD, 2, "ROYAL FLUSH W/ WILD"},  {L::DOUBLE_DOUBLE_BONUS, 3, "4 2s,3s,4s, W/ ACE,2,3,4"},
    };
    // Row 2 of the joker game is read again straight after the deuces game, so a wild name kept
    // from the previous load would read "W/ DEUCE" there.
    for (const Expected& expected : cases) {
        table->ResetPayTable(expected.game);
        EXPECT_EQ(row(expected.row).txtName->text(), expected.name) << EnumName(expected.game);
    }
}

TEST_F(PayTableViewTest, ATrioGameShowsItsNamesakesTableNotTheGameBefore) {
    table->ResetPayTable(L::DOUBLE_DOUBLE_BONUS);
    EXPECT_EQ(ShownRows(), 13);
    // Leaves a wild rank and ten rows behind, so a trio level that failed to find its own table
    // would show up in both checks below.
    table->ResetPayTable(L::DEUCES_WILD);
    EXPECT_EQ(ShownRows(), 10);
    machine->playMode = PlayMode::MultiStrike;
    table->ResetPayTable(L::MULTISTRIKE_TRIO_JACKES_OR_BETTER);
    EXPECT_EQ(table->wildType, CardType::None);  // not the deuces of the game before
    EXPECT_EQ(ShownRows(), 9);
    EXPECT_EQ(table->txtLevelName->text(), "TRIO JACKS OR BETTER");
    // The amounts are those of the ordinary multi game, 800 times each bet; only the title carries
    // the word TRIO.
    EXPECT_EQ(Reads(0), "ROYAL FLUSH|80K|160K|240K|400K|600K");
}

TEST_F(PayTableViewTest, OpeningTheLobbyOnlyClearsTheHighlight) {
    table->ResetPayTable(L::BONUS_POKER);
    table->OnCheckWin(WinOf(_4_ACES, 8000));
    // A copy, not a reference, so the comparison below would notice a change made by the lobby
    // call.
    const WinPayMap loaded = table->dicWin;
    // The lobby has no pays of its own: the last game's table, title and 11 rows stay, and just
    // the lit row goes out.
    table->ResetPayTable(L::LobbyScene);
    EXPECT_FALSE(Highlighted(2));
    EXPECT_EQ(table->dicWin, loaded);
    EXPECT_EQ(table->txtLevelName->text(), "BONUS POKER");
    EXPECT_EQ(ShownRows(), 11);
}

// The panel the multi modes open, at the size their tables give it.
class PayPanelTest : public PayTableViewTest {
protected:
    PayTable& Build(eng::SceneObject& root) override {
        return BuildPayTable(root, {.size = {704, 860}}, PayTableLook::Panel);
    }
    // The result of Find is dereferenced unchecked, so the name must be that of a part built under
    // the table.
    eng::SceneObject& Part(const std::string& name) const { return *table->gameObject().Find(name); }
};

TEST_F(PayPanelTest, TheFootLiesUnderTheColumnsAndTheTitleKeepsClearOfTheClose) {
    // Both modes are laid out because each states its own rules in the foot, with a text of
    // different length.
    for (const PlayMode mode : {PlayMode::MultiPlay, PlayMode::MultiStrike}) {
        machine->playMode = mode;
        for (const L game : {L::MULTIPLAY_JACKES_OR_BETTER, L::MULTISTRIKE_DOUBLE_DOUBLE_BONUS}) {
            table->ResetPayTable(game);
            table->ShowPanel(true);
            Frames(2);
            std::vector<const eng::SceneObject*> columns;
            // Gathers the bet markers, the dividers and the shown rows, anew for each game because
            // the number of rows differs. Neither foot text may touch one of them.
            for (const auto* holder : {table->transBetBgParent.get(), table->transDividers.get()})
                for (const auto& column : holder->children()) columns.push_back(column.get());
            for (int i = 0; i < ShownRows(); ++i) columns.push_back(&row(i).gameObject());
            for (const char* foot : {"txtReturn", "txtReturnRules"})
                for (const eng::SceneObject* column : columns)
                    EXPECT_FALSE(canvas_rects::Overlap(Part(foot), *column)) << foot << " under " << column->name();
            // Growing the title's rectangle by 8 before the test demands a gap around it, not
            // merely that the two do not overlap.
            EXPECT_FALSE(canvas_rects::Overlap(canvas_rects::Grown(canvas_rects::Of(table->txtLevelName->gameObject()), 8),
                                               canvas_rects::Of(Part("btnClose"))));
        }
    }
}

TEST_F(PayPanelTest, ColumnsNameTheirBetsAndAmountsAreShortOnlyWhereTheFullFigureDoesNotFit) {
    machine->playMode = PlayMode::MultiPlay;
    table->ResetPayTable(L::MULTIPLAY_DOUBLE_DOUBLE_BONUS);
    std::vector<std::string> heads;
    for (const auto& head : table->txtBetHeads) heads.push_back(head->text());
    EXPECT_EQ(heads, (std::vector<std::string>{"100", "200", "300", "500", "750"}));
    std::set<float> sizes;
    for (int i = 0; i < ShownRows(); ++i) {
        // Rows are looked up by their win type, so the amounts compared belong to the hand the row
        // shows.
        const PayRow& credits = *table->dicWin.Find(row(i).winType);
        const auto amounts = row(i).BetTexts();
        for (std::size_t k = 0; k < amounts.size(); ++k) {
            eng::Text& amount = *amounts[k];
            sizes.insert(amount.fontSize());
            const std::string shown = amount.text();
            // In these modes index 0 still holds the pay per credit, so it is multiplied by the
            // bet of 100 here; the others already hold coins. The full figure is written into the
            // very text under test, so it is measured with that text's own font and box.
            amount.SetText(eng::NumberFormat::N0(k == 0 ? credits[0] * 100 : credits[k]));
            const bool fullFits = eng::FitsAt(amount, 24);
            // Holds in both directions: a figure that fits must be shown in full, and one that
            // does not must be shortened.
            EXPECT_EQ(shown == amount.text(), fullFits) << shown;
            // Puts the player's text back, so the table is left as it was found.
            amount.SetText(shown);
        }
    }
    // One size for all amounts, and the same 24 the fit was tested at; long figures are shortened
    // instead of shrinking the type.
    EXPECT_EQ(sizes, (std::set<float>{24})) << "amounts as large as on the single-hand table";
}

using LivePayTableTest = EngineFixture;

TEST_F(LivePayTableTest, BuiltIntoALiveSceneItGathersEveryRowWithItsFrame) {
    // The scene is already running here, unlike in PayTableViewTest. The rows and markers must be
    // gathered by the time the builder returns, as no frame passes before they are counted.
    PayTable& table = BuildPayTable(AddRoot("MachineMultiPlay"), {.size = {680, 640}}, PayTableLook::Panel);
    ASSERT_EQ(table.pays.size(), 13u);
    EXPECT_EQ(table.imgBetBgs.size(), 5u);
    for (const auto& row : table.pays) EXPECT_EQ(row->winMask->name(), "winMask");
}

}  // namespace
