/*
 * Bakes the whole set of art once for the suite and checks every declared piece against what the
 * sprite library holds. The tests cover declared sizes and borders, the name lists that other code
 * picks pictures from, how far the portraits differ, and what a second bake does to sprites and
 * textures. That last test bakes again over the shared pictures, but expects identical pixels, so
 * the others do not depend on running before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/TestFonts.h"
#include "game/art/ArtBaker.h"
#include "game/art/ArtNames.h"
#include "game/art/ArtPixels.h"

namespace {
using art_test::PixelsOf;
using eng::Bitmap;

class ArtBakeAllTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test_fonts::Install();
        art::ArtBaker().BakeAll();
    }
};

TEST_F(ArtBakeAllTest, EveryPieceIsInTheLibraryAtItsDeclaredSizeWithInkOnIt) {
    std::set<std::string> seen;
    for (const art::ArtJob& job : art::ArtJobs())
        for (const art::ArtPiece& piece : job.pieces) {
            SCOPED_TRACE(piece.name);
            // The name is the key for looking a sprite up, so two pieces with one name could not
            // both be found by it.
            EXPECT_TRUE(seen.insert(piece.name).second) << "declared twice";
            const eng::SpritePtr sprite = eng::SpriteLibrary::Get().Find(piece.name);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->region,
                      (eng::Rect{0, 0, static_cast<float>(piece.width), static_cast<float>(piece.height)}));
            EXPECT_EQ(sprite->borderLeft, piece.borders.left);
            EXPECT_EQ(sprite->borderRight, piece.borders.right);
            EXPECT_EQ(sprite->borderBottom, piece.borders.bottom);
            EXPECT_EQ(sprite->borderTop, piece.borders.top);
            // Nine-slice corners must leave the middle to stretch.
            EXPECT_LE(piece.borders.left + piece.borders.right, piece.width);
            EXPECT_LE(piece.borders.bottom + piece.borders.top, piece.height);
            const Bitmap* pixels = PixelsOf(piece.name);
            ASSERT_NE(pixels, nullptr);
            EXPECT_GT(art_test::MeanColour(*pixels).coverage, 0.05) << "next to nothing drawn";
        }
}

TEST_F(ArtBakeAllTest, TheControllersPictureListsNameBakedPictures) {
    ASSERT_EQ(art::SuitNames().size(), 4u);
    ASSERT_EQ(art::FaceIconNames().size(), 12u);
    // The count alone would miss a name listed twice; a set drops repeats, so it must still hold
    // 12.
    const std::set<std::string> distinct(art::FaceIconNames().begin(), art::FaceIconNames().end());
    EXPECT_EQ(distinct.size(), 12u);
    for (const auto* list : {&art::SuitNames(), &art::FaceIconNames()})
        for (const std::string& name : *list) EXPECT_NE(eng::SpriteLibrary::Get().Find(name), nullptr) << name;
}

TEST_F(ArtBakeAllTest, CourtPortraitsDifferFromEachOther) {
    const auto& names = art::FaceIconNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const Bitmap &a = *PixelsOf(names[i]), &b = *PixelsOf(names[j]);
            ASSERT_EQ(a.pixels.size(), b.pixels.size());
            double difference = 0;
            // The bytes are widened to int before the subtraction, so a darker minus a lighter
            // value does not wrap. The sum is divided by the number of bytes, which makes the
            // limit a mean difference of 8 on the 0 to 255 scale, taken over all channels. The
            // equal sizes asserted above keep the index inside both pictures.
            for (std::size_t k = 0; k < a.pixels.size(); ++k) difference += std::abs(a.pixels[k] - b.pixels[k]);
            EXPECT_GT(difference / static_cast<double>(a.pixels.size()), 8.0) << names[i] << " vs " << names[j];
        }
}

TEST_F(ArtBakeAllTest, BakingAgainRedrawsInPlaceWithoutAddingTextures) {
    // What a piece looked like before the second bake. The pixels are a copy, because baking
    // redraws the picture in place and a pointer would show the new ones.
    struct Before {
        eng::SpritePtr sprite;
        std::vector<std::uint8_t> pixels;
        std::uint64_t version;
    };
    std::map<std::string, Before> before;
    for (const art::ArtJob& job : art::ArtJobs())
        for (const art::ArtPiece& piece : job.pieces) {
            const eng::SpritePtr sprite = eng::SpriteLibrary::Get().Find(piece.name);
            before[piece.name] = {sprite, PixelsOf(piece.name)->pixels,
                                  eng::TextureStore::Get().Version(sprite->texture)};
        }
    // A one-pixel texture added only for its id, which marks where the second bake starts.
    const eng::TextureId next = eng::TextureStore::Get().Add(Bitmap(1, 1));

    art::ArtBaker().BakeAll();

    for (const auto& [name, was] : before) {
        SCOPED_TRACE(name);
        EXPECT_EQ(eng::SpriteLibrary::Get().Find(name), was.sprite);                    // images holding it stay valid
        EXPECT_GT(eng::TextureStore::Get().Version(was.sprite->texture), was.version);  // the renderer re-uploads
        EXPECT_EQ(PixelsOf(name)->pixels, was.pixels);                                  // the same picture every time
    }
    // The lettering's own glyph atlas comes and goes; no picture texture stays behind.
    const eng::TextureId after = eng::TextureStore::Get().Add(Bitmap(1, 1));
    // Ids between the two markers were given out during the bake. With markers 40 and 43, textures
    // 41 and 42 were made on the way and must be gone again. This relies on ids rising and not
    // being used twice.
    for (eng::TextureId id = next + 1; id < after; ++id) EXPECT_EQ(eng::TextureStore::Get().Find(id), nullptr) << id;
}

}  // namespace
