// A look at every baked picture, for people: run by hand with
//   game_tests --gtest_also_run_disabled_tests --gtest_filter='ArtContactSheet.*'
// and open /tmp/vpoker-art-sheet.png (each picture, zoomed, is in /tmp/vpoker-art/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/TestFonts.h"
#include "engine/render/Fonts.h"
#include "engine/render/Raster.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "game/art/ArtBaker.h"
#include "game/art/ArtCatalog.h"
#include "game/art/ArtNames.h"
#include "game/art/Mask.h"

namespace {
using eng::Bitmap;

// Both lookups must succeed, so the name has to belong to a picture that is already registered,
// which here means after BakeAll. The result refers to the stored bitmap, so code that draws on it
// takes a copy first.
const Bitmap& Pixels(const std::string& name) {
    return *eng::TextureStore::Get().Find(eng::SpriteLibrary::Get().Find(name)->texture);
}

// Overwrites the whole sheet with opaque 16-pixel squares, so it has to run before anything is
// composited. Pixel (0, 0) gives 0 + 0 and the dark 70, (16, 0) gives 1 and the light 92, and (16,
// 16) gives 2 and is dark again.
void Checker(Bitmap& sheet) {
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            const std::uint8_t v = ((x / 16 + y / 16) % 2) ? 92 : 70;
            std::uint8_t* p = sheet.at(x, y);
            p[0] = p[1] = v, p[2] = static_cast<std::uint8_t>(v + 8), p[3] = 255;
        }
}

// The point (x, y) is the top left corner of an 18-pixel-high text box, which fits in the 20
// pixels the layout keeps free above a picture.
void Label(Bitmap& sheet, const std::string& text, float x, float y) {
    eng::TextStyle style;
    style.size = 13;
    eng::Raster(sheet).DrawText(eng::Fonts::Regular(), text, {x, y, 400, 18}, style,
                                eng::Paint::Solid(eng::Color::White()));
}

// A card as the table composes it: background, rank, small suit, and in the middle
// the large suit, a portrait or nothing (a wild card's own lettering).
enum class Middle { Suit, Portrait, Nothing };

// Draws on a copy of the background, so the baked picture stays as it was for later cards. The
// suit indexes SuitNames(), and 1 and 3 (heart and diamond in the calls below) get a red rank.
Bitmap MockCard(const std::string& rank, int suit, const std::string& background, Middle middle) {
    Bitmap card = Pixels(background);
    const bool red = suit == 1 || suit == 3;
    eng::TextStyle style;
    style.size = 30;
    style.hAlign = eng::HAlign::Center;
    eng::Raster(card).DrawText(eng::Fonts::Bold(), rank, {4, 6, 36, 34}, style,
                               eng::Paint::Solid(red ? eng::Color{1, 0, 0, 1} : eng::Color::Black()));
    const Bitmap& small = Pixels(art::SuitNames()[static_cast<std::size_t>(suit)]);
    // The numbers are a 2x2 matrix followed by an offset: a suit picture 128 pixels wide comes out
    // 22 wide, with its corner at (11, 40).
    art::CompositeTransformed(card, small, {22.0f / 128, 0, 0, 22.0f / 128, 11, 40});
    if (middle == Middle::Portrait) {
        // A rank other than J or Q ends up as the king, so Portrait is meant for J, Q and K.
        const CardType face = rank == "J" ? CardType::_J : rank == "Q" ? CardType::_Q : CardType::_K;
        art::CompositeTransformed(card, Pixels(art::FaceIconName(face, suit)),
                                  {96.0f / 150, 0, 0, 96.0f / 150, 26, 48});
    } else if (middle == Middle::Suit) {
        art::CompositeTransformed(card, small, {80.0f / 128, 0, 0, 80.0f / 128, 34, 66});
    }
    return card;
}

TEST(ArtContactSheet, DISABLED_WritesEveryPictureToAPng) {
    test_fonts::Load();
    // Baking has to come before the first call of Pixels, which finds nothing to show until the
    // pictures exist.
    art::ArtBaker().BakeAll();

    std::vector<std::pair<std::string, Bitmap>> tiles;
    for (const art::ArtJob& job : art::ArtJobs())
        for (const art::ArtPiece& piece : job.pieces) tiles.emplace_back(piece.name, Pixels(piece.name));
    tiles.emplace_back("mock A spade", MockCard("A", 0, art::names::kCardBG, Middle::Suit));
    tiles.emplace_back("mock 7 heart", MockCard("7", 1, art::names::kCardBG, Middle::Suit));
    tiles.emplace_back("mock K club", MockCard("K", 2, art::names::kCardBG, Middle::Portrait));
    tiles.emplace_back("mock Q diamond", MockCard("Q", 3, art::names::kCardBG, Middle::Portrait));
    tiles.emplace_back("mock J heart", MockCard("J", 1, art::names::kCardBG, Middle::Portrait));
    tiles.emplace_back("mock wild 2", MockCard("2", 0, art::names::kSprWild, Middle::Nothing));
    tiles.emplace_back("mock strike wild 2", MockCard("2", 3, art::names::kWild, Middle::Suit));

    constexpr int kWidth = 2000, kPad = 14;
    constexpr float kLargest = 420;  // bigger pictures are shown shrunk
    struct Placed {
        float x, y, scale;
    };
    std::vector<Placed> places;
    float x = kPad, y = kPad, rowHeight = 0;
    for (const auto& [name, bmp] : tiles) {
        // Pictures are shrunk but not enlarged: 840 by 600 gives 420 / 840 = 0.5 and is shown as
        // 420 by 300, while 100 by 100 keeps scale 1.
        const float scale = std::min(1.0f, kLargest / static_cast<float>(std::max(bmp.width, bmp.height)));
        const float w = static_cast<float>(bmp.width) * scale, h = static_cast<float>(bmp.height) * scale + 20;
        // Starts a new row when the picture would cross the right margin. The row height is added
        // to y before it is cleared, so the next row begins below the tallest tile of this one.
        // The first tile is at most 420 wide and cannot wrap.
        if (x + w > kWidth - kPad) x = kPad, y += rowHeight + kPad, rowHeight = 0;
        places.push_back({x, y, scale});
        // A narrow picture still takes 110 pixels of the row, which leaves its label some room
        // before the next one starts.
        x += std::max(w, 110.0f) + kPad;
        rowHeight = std::max(rowHeight, h);
    }
    // The height is known only once the last row is placed, which is why placing and drawing are
    // two separate passes over the tiles.
    Bitmap sheet(kWidth, static_cast<int>(y + rowHeight + kPad));
    Checker(sheet);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& [name, bmp] = tiles[i];
        const Placed& at = places[i];
        Label(sheet, name + (at.scale < 1 ? " (shrunk)" : ""), at.x, at.y);
        art::CompositeTransformed(sheet, bmp, {at.scale, 0, 0, at.scale, at.x, at.y + 20});
    }
    const char* path = "/tmp/vpoker-art-sheet.png";
    ASSERT_TRUE(stbi_write_png(path, sheet.width, sheet.height, 4, sheet.pixels.data(), sheet.width * 4));
    std::printf("contact sheet: %s\n", path);
    // Each picture also on its own, twice as large, on the checker, to look at closely.
    std::filesystem::create_directories("/tmp/vpoker-art");
    for (const auto& [name, bmp] : tiles) {
        // Both doubled sides must fit in 1600: a picture 800 wide and high is doubled to 1600, one
        // 801 wide is written at its own size.
        const int zoom = bmp.width * 2 <= 1600 && bmp.height * 2 <= 1600 ? 2 : 1;
        Bitmap big(bmp.width * zoom, bmp.height * zoom);
        Checker(big);
        art::CompositeTransformed(big, bmp, {static_cast<float>(zoom), 0, 0, static_cast<float>(zoom), 0, 0});
        const std::string file = "/tmp/vpoker-art/" + name + ".png";
        // A picture that fails to write is reported by its file name, and the loop goes on with
        // the others.
        EXPECT_TRUE(stbi_write_png(file.c_str(), big.width, big.height, 4, big.pixels.data(), big.width * 4)) << file;
    }
}

}  // namespace
