// The game on a phone taller than 9:16, captured as the headless driver
// captures it: the screen is filled edge to edge, the top bar and the
// table's controls keep to their edges, the cards stay in the middle, and
// each looks as it does on the reference screen, only larger.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "StoreRunFixture.h"
#include "engine/core/ObjectPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "platform/SdlTestSupport.h"
#include "platform/sdl/OffscreenCapture.h"

namespace {
using sdltest::PixelAt;
using sdltest::Rgba;

constexpr int kPhoneWidth = 1170, kPhoneHeight = 2532;  // 9:19.5 at three pixels a point
constexpr const char* kToTable =
    "tap btnNormalPlay\nwait 1.5\ntap objNormalPlayBG/JACKS_OR_BETTER\nwait 3\n";

struct Shot {
    eng::Bitmap picture;
    std::map<std::string, eng::Rect> places;  // each named object's rect on it, in pixels
};

class TallScreenTest : public StoreRunFixture {
protected:
    // Draws the game as it stands to an output of this size and captures it,
    // with where the named objects lie on it.
    Shot Capture(int width, int height, const std::vector<std::string>& paths) {
        Run("output " + std::to_string(width) + " " + std::to_string(height) + "\nframes 2\n");
        auto picture = plat::OffscreenCapture::Render(runtime->drawList());
        EXPECT_TRUE(picture);
        Shot shot{picture ? std::move(*picture) : eng::Bitmap(1, 1), {}};
        for (const std::string& path : paths) shot.places[path] = OnOutput(path);
        return shot;
    }

    eng::Rect OnOutput(const std::string& path) {
        const eng::ObjectPath::Found found = eng::ObjectPath(path).FindOne(runtime->scenes());
        EXPECT_TRUE(found.object) << found.error;
        if (!found.object) return {};
        const eng::SceneObject& object = *found.object;
        const eng::Rect canvas = eng::TransformedBounds(object.localToWorld(), object.localRect());
        const auto& scaler = *object.GetComponentInParent<eng::CanvasScaler>();
        const eng::Vec2 topLeft = scaler.CanvasToOutput({canvas.x, canvas.yMax()});
        const eng::Vec2 bottomRight = scaler.CanvasToOutput({canvas.xMax(), canvas.y});
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    // The mean colour over the object's rect: what is drawn there, whatever the scale it is drawn at.
    static Rgba MeanColour(const Shot& shot, const std::string& path) {
        const eng::Rect& r = shot.places.at(path);
        long sum[3] = {0, 0, 0}, count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const Rgba c = PixelAt(shot.picture, x, y);
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, ++count;
            }
        if (count == 0) return {0, 0, 0, 0};
        return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count), static_cast<int>(sum[2] / count),
                255};
    }

    // A phone's picture against the reference one: each object drawn the same, only larger.
    static void ExpectSameLook(const Shot& reference, const Shot& phone, const std::string& path) {
        EXPECT_TRUE(sdltest::Near(MeanColour(phone, path), MeanColour(reference, path), 8)) << path;
    }

    static std::set<std::tuple<int, int, int>> ColoursOfRow(const eng::Bitmap& picture, int y) {
        std::set<std::tuple<int, int, int>> colours;
        for (int x = 0; x < picture.width; x += 5) {
            const Rgba c = PixelAt(picture, x, y);
            colours.insert({c.r / 8, c.g / 8, c.b / 8});
        }
        return colours;
    }
};

TEST_F(TallScreenTest, TheTableFillsAPhoneWithItsControlsAtTheBottom) {
    Run(std::string(kToLobby) + "wait 3\n" + kToTable);
    const std::vector<std::string> parts{"btnBack", "MachineNormalPlay/btnDeal", "MachineNormalPlay/btnNextBetId",
                                         "MachineNormalPlay/creditsMeter", "MachineNormalPlay/cards_2"};
    const Shot reference = Capture(720, 1280, parts);
    const Shot phone = Capture(kPhoneWidth, kPhoneHeight, parts);
    ASSERT_EQ(phone.picture.width, kPhoneWidth);
    ASSERT_EQ(phone.picture.height, kPhoneHeight);

    // Felt from the first row to the last, where bars would have been.
    for (int y : {0, kPhoneHeight - 1})
        for (int x = 0; x < kPhoneWidth; x += 90) {
            const Rgba c = PixelAt(phone.picture, x, y);
            EXPECT_TRUE(c.g > c.r + 15 && c.g > c.b + 15) << "felt at " << x << ", " << y << ": " << c;
        }

    const float scale = kPhoneWidth / 720.0f;
    const auto gapBelow = [](const Shot& shot, const std::string& path, float height) {
        return height - shot.places.at(path).yMax();
    };
    for (const char* control : {"MachineNormalPlay/btnDeal", "MachineNormalPlay/btnNextBetId",
                                "MachineNormalPlay/creditsMeter"}) {
        EXPECT_NEAR(gapBelow(phone, control, kPhoneHeight), gapBelow(reference, control, 1280) * scale, 2) << control;
        EXPECT_GT(phone.places.at(control).yMax(), kPhoneHeight * 0.85f) << control << " near the bottom";
        ExpectSameLook(reference, phone, control);
    }
    EXPECT_NEAR(phone.places.at("btnBack").y, reference.places.at("btnBack").y * scale, 2) << "the way back at the top";
    ExpectSameLook(reference, phone, "btnBack");
    const eng::Rect card = phone.places.at("MachineNormalPlay/cards_2");
    EXPECT_NEAR(card.y + card.height / 2 - kPhoneHeight / 2.0f,
                (reference.places.at("MachineNormalPlay/cards_2").y + card.height / scale / 2 - 640) * scale, 2)
        << "the cards stay in the middle";
    ExpectSameLook(reference, phone, "MachineNormalPlay/cards_2");
}

TEST_F(TallScreenTest, TheLobbyFillsAPhoneWithItsTopBarAtTheTop) {
    Run(std::string(kToLobby) + "wait 3\n");
    const std::vector<std::string> parts{"lobby/objCoins", "lobby/btnSettings", "UITimeCollect/btnCollect",
                                         "lobby/btnMultiPlay"};
    const Shot reference = Capture(720, 1280, parts);
    const Shot phone = Capture(kPhoneWidth, kPhoneHeight, parts);

    // The lobby's rays and suits, not a flat bar, along the first and last rows.
    EXPECT_GT(ColoursOfRow(phone.picture, 0).size(), 3u);
    EXPECT_GT(ColoursOfRow(phone.picture, kPhoneHeight - 1).size(), 3u);

    const float scale = kPhoneWidth / 720.0f;
    for (const char* top : {"lobby/objCoins", "lobby/btnSettings"}) {
        EXPECT_NEAR(phone.places.at(top).y, reference.places.at(top).y * scale, 2) << top;
        ExpectSameLook(reference, phone, top);
    }
    EXPECT_GT(phone.places.at("UITimeCollect/btnCollect").yMax(), kPhoneHeight * 0.9f) << "the bonus bar keeps to the bottom";
    ExpectSameLook(reference, phone, "UITimeCollect/btnCollect");
    ExpectSameLook(reference, phone, "lobby/btnMultiPlay");
}

}  // namespace
