/*
 * Checks that the fingerprint of a draw list repeats for equal frames and differs once the picture
 * would. OneQuad builds the same small list anew for each comparison, so equality has to come from
 * the content and not from the object.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawListFingerprint.h"

namespace {

// A 720 by 1280 frame with one white 10 by 10 quad that shows the whole texture; x shifts the quad
// sideways.
eng::DrawList OneQuad(eng::TextureId texture, float x) {
    eng::DrawList list;
    list.width = 720;
    list.height = 1280;
    const eng::Vec2 corners[4] = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
    const eng::Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(texture, {}, corners, uvs, eng::Color::White());
    return list;
}

TEST(DrawListFingerprint, SameFrameSameFingerprintAndAnyVisibleChangeMovesIt) {
    eng::TextureStore store;
    const eng::TextureId texture = store.Add(eng::Bitmap(4, 4));
    const std::uint64_t base = eng::DrawListFingerprint(OneQuad(texture, 0), store);
    EXPECT_EQ(base, eng::DrawListFingerprint(OneQuad(texture, 0), store));

    EXPECT_NE(base, eng::DrawListFingerprint(OneQuad(texture, 0.5f), store)) << "a vertex moved";
    eng::DrawList resized = OneQuad(texture, 0);
    resized.width = 1080;
    EXPECT_NE(base, eng::DrawListFingerprint(resized, store)) << "the output size changed";
    // Comes last because it changes the store for every later fingerprint. The list names the
    // texture only by its id and stays the same here, so the difference must come from the store.
    store.MarkChanged(texture);
    EXPECT_NE(base, eng::DrawListFingerprint(OneQuad(texture, 0), store)) << "the texture's pixels changed";
}

TEST(DrawListFingerprint, AnEmptyFrameHasOneToo) {
    eng::TextureStore store;
    eng::DrawList empty;
    EXPECT_EQ(eng::DrawListFingerprint(empty, store), eng::DrawListFingerprint(eng::DrawList{}, store));
    EXPECT_NE(eng::DrawListFingerprint(empty, store), eng::DrawListFingerprint(OneQuad(store.Add(eng::Bitmap(1, 1)), 0), store));
}

}  // namespace
