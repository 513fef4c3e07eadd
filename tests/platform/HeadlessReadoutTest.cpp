/*
 * Checks the script commands that show, compare or save state: print, tree, expect, screenshot and
 * those for settings and log. The fixture builds one scene whose objects cover the readable
 * fields, and Run returns the script's status, output and error text. Status 0 means the script
 * ran through, 1 that an expectation failed, 2 that a line could not be carried out. Settings and
 * log are shared with the script, so tests also fill or inspect them directly.
 */
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "CaseNames.h"
#include "HeadlessFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "support/TempFolder.h"

using namespace eng;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

constexpr const char* kSprite = "headless_test_blue";

// btnDeal (sprite, caption), btnMax (caption), btnBet (switched off), a button
// in a group that is not interactable, a filling picture, a two-line text, a
// hidden panel and an object that shows nothing.
class HeadlessReadout : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Registered before a script can build the scene, because the button refers to the sprite
        // by name only. It is this name that print and expect show.
        SpriteLibrary::Get().Add(kSprite, Bitmap(4, 4));
        buildScene = [](Scene& scene) {
            SceneObject& canvas = ui::NewCanvas(scene, "Canvas");
            ui::NewButton(canvas, "btnDeal", {.at = {0, -400}, .size = {240, 90}}, {.sprite = kSprite}, "DEAL");
            ui::NewButton(canvas, "btnMax", {.at = {200, -400}}, {}, "MAX");
            ui::NewButton(canvas, "btnBet", {.at = {-200, -400}}).SetInteractable(false);
            SceneObject& group = ui::NewObject(canvas, "objGroup");
            // The button below is never switched off itself. It must still read as interactable 0,
            // since the group's setting counts for what it contains.
            group.AddComponent<CanvasGroup>().SetInteractable(false);
            ui::NewButton(group, "btnInGroup", {});
            Image& exp = ui::NewImage(canvas, "imgExp", {.at = {0, 500}}, {.color = {1, 0, 0, 0.5f}});
            // The fill method makes this picture one with a fill. The buttons' plain images have
            // none, and print leaves the field out for them.
            exp.SetFillMethod(FillMethod::Horizontal);
            exp.SetFillAmount(0.25f);
            ui::NewText(canvas, "txtWin", "ROYAL\nFLUSH", {.at = {0, 0}, .size = {400, 200}});
            SceneObject& panel = ui::NewObject(canvas, "objPanel");
            // The quotes here and the line break in txtWin have to be escaped by print, so that
            // one object stays on one output line.
            ui::NewText(panel, "txtTip", "Tip \"1\"", {});
            panel.SetActive(false);
            ui::NewObject(canvas, "Plain");
        };
    }
};

TEST_F(HeadlessReadout, PrintShowsTheFieldsThatApply) {
    const Result r = Run(
        "start\n"
        "print btnDeal\nprint btnBet\nprint btnInGroup\nprint imgExp\nprint txtWin\nprint objPanel/txtTip\n"
        "print /Canvas/Plain\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // The path is repeated as the script wrote it, not as the full path. Fields keep a fixed order
    // and are left out where the object has none; numbers have three decimals.
    EXPECT_EQ(r.out,
              "btnDeal active=1 text=\"DEAL\" interactable=1 color=1.000,1.000,1.000,1.000 sprite=headless_test_blue\n"
              "btnBet active=1 interactable=0 color=1.000,1.000,1.000,1.000\n"
              "btnInGroup active=1 interactable=0 color=1.000,1.000,1.000,1.000\n"
              "imgExp active=1 color=1.000,0.000,0.000,0.500 fill=0.250\n"
              "txtWin active=1 text=\"ROYAL\\nFLUSH\" color=1.000,1.000,1.000,1.000\n"
              "objPanel/txtTip active=0 text=\"Tip \\\"1\\\"\" color=1.000,1.000,1.000,1.000\n"
              "/Canvas/Plain active=1\n");
}

TEST_F(HeadlessReadout, TreeListsTheObjectsBelowAPathOrEveryScene) {
    // With a path, tree starts at that object; without one it lists the whole scene, two spaces
    // deeper for each level. txtTip was not switched off itself and is marked inactive because its
    // parent is.
    const Result r = Run("start\ntree objPanel\ntree\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "objPanel (inactive)\n"
              "  txtTip (inactive)\n"
              "Canvas\n"
              "  btnDeal\n"
              "    Text\n"
              "  btnMax\n"
              "    Text\n"
              "  btnBet\n"
              "  objGroup\n"
              "    btnInGroup\n"
              "  imgExp\n"
              "  txtWin\n"
              "  objPanel (inactive)\n"
              "    txtTip (inactive)\n"
              "  Plain\n");

    const Result missing = Run("start\ntree noSuchThing\n");
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("noSuchThing"));
}

TEST_F(HeadlessReadout, ExpectationsThatHoldLetTheScriptRunThrough) {
    // A text value may stand bare or in quotes, with the same escapes either way. Colours are
    // compared with some tolerance, so 1.0004 passes for 1, and a colour of three numbers means
    // alpha 1: `1,1,1` matches the opaque btnDeal.
    const Result r = Run(
        "start\n"
        "expect btnDeal text DEAL\n"
        "expect txtWin text ROYAL\\nFLUSH\n"
        "expect txtWin text \"ROYAL\\nFLUSH\"\n"
        "expect objPanel/txtTip text \"Tip \\\"1\\\"\"\n"
        "expect btnDeal interactable 1\n"
        "expect btnBet interactable 0\n"
        "expect btnInGroup interactable 0\n"
        "expect imgExp color 1,0,0,0.5\n"
        "expect imgExp color 1.0004,0,0,0.5\n"
        "expect btnDeal color 1,1,1\n"
        "expect btnDeal sprite headless_test_blue\n"
        "expect imgExp fill 0.25\n"
        "expect objPanel active 0\n"
        "expect objPanel/txtTip active 0\n"
        "expect Plain active 1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // An expectation that holds prints nothing, so the output is left to print, tree and the like.
    EXPECT_EQ(r.out, "");
}

// `line` is the one script line under test. `message` leaves out the kind of error and the line
// number, which the test puts in front.
struct Failing {
    const char* line;
    int status;
    const char* message;
};

class HeadlessFailingExpect : public HeadlessReadout, public ::testing::WithParamInterface<Failing> {};

TEST_P(HeadlessFailingExpect, StopsWithTheLineAndWhatWasFound) {
    // The comment counts as a line, so the line under test is number 3. The last line would fail
    // as well, since Plain is active; err holding exactly one message therefore proves that the
    // script stopped at the first.
    const Result r = Run(std::string("start\n# the check\n") + GetParam().line + "\nexpect Plain active 0\n");
    EXPECT_EQ(r.status, GetParam().status);
    const char* kind = GetParam().status == 1 ? "expectation failed" : "script error";
    EXPECT_EQ(r.err, std::string(kind) + " at line 3: " + GetParam().message + "\n");
}

// A well-formed question with the wrong answer gives 1, even if the object has no such field to
// compare, as with a text that has no button. A line that cannot be understood, or a path that
// fits no object or several, gives 2. Messages repeat an expected fill as written, 0.3, but show
// the found one with three decimals, 0.250; colours are formatted on both sides. "Text" is
// ambiguous because btnDeal and btnMax both have a caption.
INSTANTIATE_TEST_SUITE_P(
    Lines, HeadlessFailingExpect,
    ::testing::Values(
        Failing{"expect btnDeal text BET", 1, "btnDeal text: expected \"BET\", got \"DEAL\""},
        Failing{"expect btnBet text BET", 1, "btnBet text: the object shows no text"},
        Failing{"expect txtWin interactable 1", 1, "txtWin interactable: the object has no button"},
        Failing{"expect btnInGroup interactable 1", 1, "btnInGroup interactable: expected 1, got 0"},
        Failing{"expect Plain color 1,1,1", 1, "Plain color: the object has no graphic"},
        Failing{"expect imgExp color 1,0,0", 1,
                "imgExp color: expected 1.000,0.000,0.000,1.000, got 1.000,0.000,0.000,0.500"},
        Failing{"expect imgExp sprite x", 1, "imgExp sprite: the object shows no sprite"},
        Failing{"expect btnDeal sprite x", 1, "btnDeal sprite: expected x, got headless_test_blue"},
        Failing{"expect imgExp fill 0.3", 1, "imgExp fill: expected 0.3, got 0.250"},
        Failing{"expect txtWin fill 1", 1, "txtWin fill: the object has no fill"},
        Failing{"expect objPanel active 1", 1, "objPanel active: expected 1, got 0"},
        Failing{"expect btnDeal size 3", 2,
                "unknown FIELD \"size\" (active, text, interactable, color, sprite, fill)"},
        Failing{"expect btnDeal active yes", 2, "btnDeal active is 0 or 1, not \"yes\""},
        Failing{"expect imgExp color red", 2, "imgExp color is r,g,b or r,g,b,a, not \"red\""},
        Failing{"expect imgExp fill lots", 2, "imgExp fill is a number, not \"lots\""},
        Failing{"expect btnDeal text \"DEAL", 2, "malformed quoted VALUE \"DEAL"},
        Failing{"expect btnDeal text", 2, "usage: expect PATH FIELD VALUE"},
        Failing{"expect nothing active 1", 2, "no object at PATH \"nothing\""},
        Failing{"print Text", 2, "ambiguous PATH \"Text\": 2 objects (/Canvas/btnDeal/Text, /Canvas/btnMax/Text)"},
        Failing{"print Canvas//Text", 2, "bad PATH \"Canvas//Text\""}),
                         CaseNames<Failing>(&Failing::line));

TEST_F(HeadlessReadout, SettingsCommandsWriteAndShowTheStore) {
    // A text value runs to the end of the line, without its outer spaces and the trailing comment
    // but with the inner ones: `  two  words  # comment` is stored as "two  words". An empty text
    // still makes the key exist and prints `empty=`, while a key that is not set prints `absent`.
    const Result r = Run(
        "settings coins\n"
        "set coins text 20000\n"
        "set level int -3\n"
        "set name text  two  words  # comment\n"
        "set empty text\n"
        "settings coins\nsettings level\nsettings name\nsettings empty\n"
        "expect-settings level -3\n"
        "expect-settings name \"two  words\"\n"
        "unset level\n"
        "expect-settings level absent\n"
        "clear-settings\n"
        "settings coins\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "coins absent\ncoins=20000\nlevel=-3\nname=two  words\nempty=\ncoins absent\n");
    // Asks the store itself, so clear-settings must have emptied it and not merely what the script
    // shows.
    EXPECT_FALSE(Settings::Store().HasKey("name"));
}

TEST_F(HeadlessReadout, BadSettingsLinesAreScriptErrors) {
    // 2147483648 is one more than a 32-bit int can hold and must be refused, not wrapped to a
    // negative number. The others have a value too many or too few, an unknown type or no key.
    for (const char* line : {"set level int 2147483648", "set level int 5 6", "set level int", "set level float 1",
                             "set level", "unset", "settings a b"}) {
        const Result r = Run(line);
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_THAT(r.err, StartsWith("script error at line 1: ")) << line;
    }
    // A refused line must not have written anything.
    EXPECT_FALSE(Settings::Store().HasKey("level"));

    // The number is compared and quoted as text, here "5" against "4".
    Settings::Store().SetInt("level", 4);
    const Result r = Run("expect-settings level 5\n");
    EXPECT_EQ(r.err, "expectation failed at line 1: settings level: expected \"5\", got \"4\"\n");
}

TEST_F(HeadlessReadout, LogPrintsTheLinesSinceTheLastLogAndExpectLogSearchesThem) {
    Log::Info("dealt");
    Log::Error("not find button!");
    // expect-log only looks, so both lines are still there for the first `log`, which prints them
    // and uses them up. The second `log` prints nothing and the last search finds nothing. The
    // level letter is part of the searched line: "E not find" spans the level and the text.
    const Result r = Run("expect-log E not find\nexpect-log dealt\nlog\nlog\nexpect-log dealt\n");
    EXPECT_EQ(r.out, "I dealt\nE not find button!\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "expectation failed at line 5: no log line since the last `log` contains \"dealt\"\n");
}

// Reads just enough of a PNG for its size: 8 bytes of signature, 4 of chunk length and 4 of chunk
// type, then the width at offset 16 and the height at 20. The array starts zeroed, so a missing or
// short file fails the checks instead of giving random values.
std::array<std::uint8_t, 24> PngHead(const std::filesystem::path& file) {
    std::array<std::uint8_t, 24> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    return head;
}

// PNG numbers have their highest byte first: 00 00 02 d0 is 2 * 256 + 208 = 720. Each shifted byte
// is widened to unsigned first, as a top byte of 0x80 or more would not fit a signed int after the
// shift by 24.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

TEST_F(HeadlessReadout, ScreenshotWritesTheLastFrameAsAPortraitPng) {
    const testsupport::TempFolder dir("headless-screenshot");
    // The folder "sub dir" is not there yet and has a space in its name: the command must create
    // it and take the rest of the line as one path.
    const Result r = Run("start\nframes 1\nscreenshot " + (dir / "sub dir/shot.png").string() + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto head = PngHead(dir / "sub dir/shot.png");
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    EXPECT_EQ(BigEndian(&head[16]), 720u);
    EXPECT_EQ(BigEndian(&head[20]), 1280u);

    // Linux lets nobody create folders in /proc, not even root, so this fails whoever runs the
    // tests.
    const Result blocked = Run("screenshot /proc/no/shot.png\n");
    EXPECT_EQ(blocked.status, 2);
    EXPECT_THAT(blocked.err, StartsWith("script error at line 1: cannot write the screenshot \"/proc/no/shot.png\": "));
}

TEST_F(HeadlessReadout, AScreenshotOnAFullDiskIsAScriptErrorWithALogLine) {
    // /dev/full takes the file open and refuses every byte, as a full disk does.
    const Result full = Run("start\nframes 1\nscreenshot /dev/full\n");
    EXPECT_EQ(full.status, 2);
    EXPECT_THAT(full.err, StartsWith("script error at line 3: cannot write the screenshot \"/dev/full\": "));
    // One error line that names the path is enough; its place in the log and its wording are left
    // open.
    EXPECT_TRUE(std::any_of(eng::Log::Pending().begin(), eng::Log::Pending().end(), [](const eng::Log::Line& line) {
        return line.level == eng::Log::Level::Error && line.text.find("/dev/full") != std::string::npos;
    }));
}

}  // namespace
