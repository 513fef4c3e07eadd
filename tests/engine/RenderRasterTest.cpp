/*
 * Draws shapes, strokes, gradients, shadows and text into small bitmaps and checks the pixels
 * against geometry worked out by hand. A Path describes the outline, a Paint the colour, and
 * Raster turns both into straight-alpha RGBA bytes. Three helpers carry many of the checks: one
 * sums alpha into an area, one finds the strongest alpha, and one compares a pixel with an
 * expected colour. Half-transparent paint reveals double blending, since 0.5 laid on twice would
 * give about 191 instead of 128.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/TestFonts.h"
#include "engine/render/Blur.h"
#include "engine/render/Fonts.h"
#include "engine/render/Raster.h"

using namespace eng;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

int Alpha(const Bitmap& b, int x, int y) { return b.at(x, y)[3]; }

// Total coverage in pixels (alpha summed, 255 = one pixel).
double CoveredArea(const Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) sum += Alpha(b, x, y) / 255.0;
    return sum;
}

int MaxAlpha(const Bitmap& b) {
    int most = 0;
    for (std::size_t i = 3; i < b.pixels.size(); i += 4) most = std::max<int>(most, b.pixels[i]);
    return most;
}

struct Rgba {
    int r, g, b, a;
};

// The default tolerance lets a half round either way: 0.5 may become 127 or 128.
void ExpectPixel(const Bitmap& bmp, int x, int y, Rgba want, int tolerance = 1) {
    const std::uint8_t* p = bmp.at(x, y);
    EXPECT_NEAR(p[0], want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p[1], want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p[2], want.b, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p[3], want.a, tolerance) << "at " << x << "," << y;
}

const Paint kWhite = Paint::Solid(Color::White());

TEST(RenderRasterFillTest, ACircleCoversPiRSquaredWithSoftEdgesOnly) {
    for (float radius : {3.3f, 20.0f, 47.5f}) {
        Bitmap bmp(128, 128);
        Raster(bmp).Fill(Path().AddCircle({64.2f, 63.7f}, radius), kWhite);
        // Chords of the flattened outline cut at most a tolerance-wide band off the rim.
        EXPECT_NEAR(CoveredArea(bmp), kPi * radius * radius, 2 * kPi * radius * Raster::kTolerance) << radius;

        int partial = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Distances are from the pixel's centre, and a pixel reaches at most 0.71 from it,
                // so a margin of 1 leaves out the pixels the rim can touch.
                const float d = std::hypot(x + 0.5f - 64.2f, y + 0.5f - 63.7f);
                if (d < radius - 1) {
                    EXPECT_EQ(Alpha(bmp, x, y), 255);
                }
                if (d > radius + 1) {
                    EXPECT_EQ(Alpha(bmp, x, y), 0);
                }
                const int a = Alpha(bmp, x, y);
                partial += a > 0 && a < 255;
            }
        // Every pixel the edge passes through is blended: about the circumference of them.
        EXPECT_GT(partial, 2 * kPi * radius * 0.8f) << radius;
    }
}

TEST(RenderRasterFillTest, RectanglesOnThePixelGridAreExactAndHalfPixelsHalfCovered) {
    Bitmap bmp(20, 20);
    Raster raster(bmp);
    raster.Fill(Path().AddRect({2, 3, 5, 4}), Paint::Solid(Color::Rgb255(10, 200, 30)));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 2 && x < 7 && y >= 3 && y < 7;
            ExpectPixel(bmp, x, y, inside ? Rgba{10, 200, 30, 255} : Rgba{0, 0, 0, 0}, 0);
        }
    // Spans x 10.5 to 13.5 and y 10 to 12.25: the outer columns are half covered, 127.5 of 255,
    // and the last row a quarter, 63.75.
    raster.Fill(Path().AddRect({10.5f, 10, 3, 2.25f}), kWhite);
    EXPECT_NEAR(Alpha(bmp, 10, 10), 128, 1);
    EXPECT_EQ(Alpha(bmp, 11, 10), 255);
    EXPECT_NEAR(Alpha(bmp, 13, 10), 128, 1);
    EXPECT_NEAR(Alpha(bmp, 11, 12), 64, 1);
}

TEST(RenderRasterFillTest, FillRulesDecideWhetherANestedShapeIsAHole) {
    // Both circles wind the same way, so the centre has winding 2: not zero, hence filled, but
    // even, hence a hole.
    const Path rings = Path().AddCircle({32, 32}, 24).AddCircle({32, 32}, 10);
    Bitmap nonZero(64, 64), evenOdd(64, 64);
    Raster(nonZero).Fill(rings, kWhite, FillRule::NonZero);
    Raster(evenOdd).Fill(rings, kWhite, FillRule::EvenOdd);
    EXPECT_EQ(Alpha(nonZero, 32, 32), 255);
    EXPECT_EQ(Alpha(evenOdd, 32, 32), 0);
    EXPECT_EQ(Alpha(evenOdd, 32, 12), 255);
    EXPECT_NEAR(CoveredArea(evenOdd), kPi * (24 * 24 - 10 * 10), 10);
}

TEST(RenderRasterFillTest, OverlappingContoursOfOnePathBlendOnceNotTwice) {
    Bitmap bmp(40, 20);
    // The shapes overlap between x 14 and 22. Coverage has to be gathered for the whole path
    // before the paint's alpha is applied once.
    const Path two = Path().AddRect({2, 2, 20, 16}).AddCircle({22, 10}, 8);
    Raster(bmp).Fill(two, Paint::Solid({1, 0, 0, 0.5f}));
    EXPECT_EQ(MaxAlpha(bmp), 128);
    EXPECT_EQ(Alpha(bmp, 20, 10), 128);  // inside both
}

TEST(RenderRasterFillTest, ShapesReachingPastTheBitmapAreClippedNotBroken) {
    Bitmap bmp(50, 50);
    Raster raster(bmp);
    raster.Fill(Path().AddCircle({0, 0}, 30), kWhite);
    EXPECT_NEAR(CoveredArea(bmp), kPi * 900 / 4, 5);
    raster.Fill(Path().AddRect({-1e9f, 40, 2e9f, 1e9f}), kWhite);
    EXPECT_EQ(Alpha(bmp, 49, 49), 255);
    raster.Fill(Path().MoveTo({NAN, 3}).LineTo({4, 4}).LineTo({1, 9}), kWhite);  // no crash
}

TEST(RenderRasterFillTest, CurvesFlattenWithinTheTolerance) {
    const auto lines = Path().AddCircle({0, 0}, 100).Flatten(0.1f);
    ASSERT_EQ(lines.size(), 1u);
    const auto& pts = lines[0].points;
    EXPECT_TRUE(lines[0].closed);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec2 mid = (pts[i] + pts[i + 1]) * 0.5f;
        EXPECT_NEAR(std::hypot(pts[i].x, pts[i].y), 100, 0.05f);
        // A chord strays furthest from its arc at the middle, so the midpoints test the 0.1
        // tolerance; the extra 0.05 is for end points that are themselves slightly off the circle.
        EXPECT_NEAR(std::hypot(mid.x, mid.y), 100, 0.15f);
    }
}

TEST(RenderRasterFillTest, ATransformedPathMovesItsCoverage) {
    Bitmap bmp(64, 64);
    const Path square = Path().AddRect({-10, -10, 20, 20});
    Raster(bmp).Fill(square.Transformed(Affine::Trs({32, 32}, 45, {1, 1})), kWhite);
    EXPECT_NEAR(CoveredArea(bmp), 400, 1);
    EXPECT_EQ(Alpha(bmp, 32, 32 - 13), 255);  // a corner now points up, beyond the square's half-width
    EXPECT_EQ(Alpha(bmp, 32 - 9, 32 - 9), 0);  // and the old corner is empty
}

TEST(RenderRasterStrokeTest, ALineCoversItsLengthTimesWidthPlusRoundCaps) {
    Bitmap bmp(80, 40);
    Raster(bmp).Stroke(Path().MoveTo({20, 20}).LineTo({60, 20}), 6, kWhite);
    // The two half-round caps make one full circle of radius 3, so the total is 240 + 28.3 pixels.
    EXPECT_NEAR(CoveredArea(bmp), 40 * 6 + kPi * 9, 2);
    EXPECT_EQ(Alpha(bmp, 40, 17), 255);
    EXPECT_EQ(Alpha(bmp, 40, 16), 0);
    EXPECT_GT(Alpha(bmp, 61, 20), 200);  // the cap reaches past the end
    EXPECT_LT(Alpha(bmp, 62, 17), 40);   // but is round: a square cap would fill this corner
}

TEST(RenderRasterStrokeTest, CornersAreRoundAndOverlapsNeverDarken) {
    Bitmap bmp(80, 80);
    const Path corner = Path().MoveTo({10, 60}).LineTo({40, 20}).LineTo({70, 60});
    Raster(bmp).Stroke(corner, 10, Paint::Solid({1, 1, 1, 0.5f}));
    EXPECT_EQ(MaxAlpha(bmp), 128);
    EXPECT_EQ(Alpha(bmp, 40, 16), 128);  // the outer side of the corner is filled in
    // The join ends 5 above the corner, at y = 15; a mitre would run 5 / 0.6 = 8.3 up, to about
    // 11.7, and reach this pixel.
    EXPECT_EQ(Alpha(bmp, 40, 13), 0);    // within the round join, not a mitre spike

    Bitmap ring(80, 80);
    Raster(ring).Stroke(Path().AddCircle({40, 40}, 30), 4, Paint::Solid({1, 1, 1, 0.5f}));
    EXPECT_EQ(MaxAlpha(ring), 128);
    // Dividing by the paint's alpha turns summed alpha back into an area: the length 2 * pi * 30
    // times the width 4, about 754.
    EXPECT_NEAR(CoveredArea(ring) / 0.5, 2 * kPi * 30 * 4, 8);
}

TEST(RenderRasterCompositeTest, SourceOverIntoStraightAlpha) {
    struct Case {
        Color under, over;
        Rgba expected;
    };
    // The third case worked out: alpha is 0.5 + 0.5 * 0.5 = 0.75, or 191; red is 0.5 / 0.75, or
    // 170, and blue 0.25 / 0.75, or 85. Colour is divided by the resulting alpha because the
    // bitmap holds it unmultiplied.
    const Case cases[] = {
        {{0, 0, 1, 1}, {1, 0, 0, 0.5f}, {128, 0, 127, 255}},
        {{0, 0, 0, 0}, {1, 0, 0, 0.5f}, {255, 0, 0, 128}},  // over nothing the colour stays pure
        {{0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, {170, 0, 85, 191}},
        {{0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 0}, {51, 102, 153, 255}},
        {{0, 1, 0, 1}, {1, 0, 0, 1}, {255, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        Bitmap bmp(4, 4);
        Raster raster(bmp);
        raster.Clear(c.under);
        raster.Fill(Path().AddRect({0, 0, 4, 4}), Paint::Solid(c.over));
        ExpectPixel(bmp, 1, 1, c.expected);
    }
}

TEST(RenderRasterGradientTest, LinearGradientsHitTheirEndColoursAndPadBeyond) {
    Bitmap bmp(101, 4);
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Colour is taken at pixel centres, so the ends at 10.5 and 90.5 fall exactly on pixels 10 and
    // 90, and pixel 50 is at (50.5 - 10.5) / 80 = 0.5.
    Raster(bmp).Fill(Path().AddRect({0, 0, 101, 4}), Paint::Linear({10.5f, 0}, {90.5f, 0}, red, blue));
    ExpectPixel(bmp, 10, 1, {255, 0, 0, 255});
    ExpectPixel(bmp, 90, 1, {0, 0, 255, 255});
    ExpectPixel(bmp, 0, 1, {255, 0, 0, 255});
    ExpectPixel(bmp, 100, 1, {0, 0, 255, 255});
    ExpectPixel(bmp, 50, 1, {128, 0, 128, 255});
    for (int x = 11; x <= 90; ++x) EXPECT_LE(bmp.at(x, 1)[0], bmp.at(x - 1, 1)[0]);
}

TEST(RenderRasterGradientTest, StopsInAnyOrderAndRadialFromTheCentreOut) {
    Bitmap bmp(64, 64);
    // These stops have to be put in order by offset before use: pixel 42 then lies 10 of 20 out,
    // on the red middle stop, and pixel 52 on the black end.
    const std::vector<GradientStop> stops = {{1, Color::Black()}, {0, Color::White()}, {0.5f, {1, 0, 0, 1}}};
    Raster(bmp).Fill(Path().AddRect({0, 0, 64, 64}), Paint::Radial({32.5f, 32.5f}, 20, stops));
    ExpectPixel(bmp, 32, 32, {255, 255, 255, 255});
    ExpectPixel(bmp, 42, 32, {255, 0, 0, 255}, 2);
    ExpectPixel(bmp, 52, 32, {0, 0, 0, 255});
    ExpectPixel(bmp, 0, 0, {0, 0, 0, 255});
    ExpectPixel(bmp, 32, 42, {255, 0, 0, 255}, 2);
}

TEST(RenderRasterGradientTest, FadingToTransparentKeepsTheHue) {
    Bitmap bmp(101, 2);
    // Colour has to be weighted by alpha, or the transparent end would pull it away from orange.
    // Halfway the alpha is 128, and at 0.9 it is 0.1 * 255, about 26, with the hue unchanged.
    Raster(bmp).Fill(Path().AddRect({0, 0, 101, 2}), Paint::Linear({0.5f, 0}, {100.5f, 0}, {1, 0.5f, 0, 1}, Color::Clear()));
    ExpectPixel(bmp, 50, 0, {255, 128, 0, 128}, 2);
    ExpectPixel(bmp, 90, 0, {255, 128, 0, 26}, 3);
}

TEST(RenderRasterBlurTest, BoxBlurSpreadsButKeepsTheTotal) {
    std::vector<float> plane(41 * 41, 0.0f);
    plane[20 * 41 + 20] = 1;
    BoxBlur(plane, 41, 41, 2);
    double total = 0;
    for (float v : plane) total += v;
    EXPECT_NEAR(total, 1.0, 1e-4);
    EXPECT_GT(plane[20 * 41 + 26], 0);      // three passes reach 3 * radius
    EXPECT_NEAR(plane[20 * 41 + 27], 0, 1e-6);
    EXPECT_GT(plane[20 * 41 + 20], plane[20 * 41 + 23]);

    // An even field stays even inside and fades towards the empty outside.
    std::vector<float> even(21 * 21, 1.0f);
    // One pass with a window of 2 * 2 + 1 = 5 cells. At column 0 three of the five lie on the
    // plane, giving 3 / 5; at column 3 all five do.
    BoxBlur(even, 21, 21, 2, 1);
    EXPECT_NEAR(even[10 * 21 + 10], 1, 1e-6);
    EXPECT_NEAR(even[10 * 21 + 3], 1, 1e-6);
    EXPECT_NEAR(even[10 * 21 + 0], 3.0f / 5, 1e-6);
}

TEST(RenderRasterBlurTest, BlurringABitmapLendsNoColourFromTransparentPixels) {
    Bitmap bmp(21, 21);
    Raster raster(bmp);
    raster.Clear({0, 1, 0, 0});  // transparent, but green underneath
    raster.Fill(Path().AddRect({8, 8, 5, 5}), Paint::Solid({1, 0, 0, 1}));
    // Colour has to be weighted by alpha while it spreads, or the green of the fully transparent
    // pixels would show up around the red square.
    BoxBlur(bmp, 2);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            if (Alpha(bmp, x, y) > 0) {
                EXPECT_EQ(bmp.at(x, y)[1], 0) << x << "," << y;
            }
    EXPECT_GT(Alpha(bmp, 6, 10), 0);
    // A single pass would leave this pixel full, as its window from 8 to 12 lies inside the
    // square; repeated passes lower it too.
    EXPECT_LT(Alpha(bmp, 10, 10), 255);
}

TEST(RenderRasterShadowTest, TheShadowIsOffsetSoftAndUnderTheShape) {
    Bitmap bmp(100, 100);
    Raster raster(bmp);
    const Path card = Path().AddRoundedRect({20, 20, 50, 50}, 8);
    // Draws the shadow alone, so it has to come before the card's own Fill, which then covers it.
    raster.DropShadow(card, {{10, 10}, 3, {0, 0, 0, 0.6f}});
    EXPECT_NEAR(Alpha(bmp, 55, 55), 153, 2);  // well inside: the shadow's full strength
    EXPECT_EQ(Alpha(bmp, 15, 15), 0);          // nothing where the offset moved it away from
    const int edge = Alpha(bmp, 80, 55);       // the shifted edge is at x = 80: half strength
    EXPECT_NEAR(edge, 76, 12);
    EXPECT_GT(Alpha(bmp, 83, 55), 0);
    EXPECT_LT(Alpha(bmp, 83, 55), edge);

    raster.Fill(card, kWhite);
    ExpectPixel(bmp, 45, 45, {255, 255, 255, 255});
}

TEST(RenderRasterTextTest, TextInkStaysInItsBoxInThePaintColour) {
    Font font;
    ASSERT_TRUE(font.Load(test_fonts::Read(eng::FontStyle::Regular)));
    Bitmap bmp(120, 60);
    TextStyle style;
    style.size = 24;
    style.hAlign = HAlign::Center;
    style.vAlign = VAlign::Middle;
    const Rect box{10, 10, 100, 40};
    Raster(bmp).DrawText(font, "A\u2665", box, style, Paint::Solid({0, 0, 1, 1}));
    int inked = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            if (Alpha(bmp, x, y) == 0) continue;
            ++inked;
            EXPECT_TRUE(box.Contains({x + 0.5f, y + 0.5f})) << x << "," << y;
            // Faint edge pixels hold the full blue as well, since coverage goes into alpha and not
            // into the colour.
            EXPECT_EQ(bmp.at(x, y)[2], 255);
            EXPECT_EQ(bmp.at(x, y)[0], 0);
        }
    // Fails if nothing was drawn, in which case the loop above would have checked nothing.
    EXPECT_GT(inked, 150);

    Bitmap blank(40, 40);
    Font missing;
    Raster(blank).DrawText(missing, "A", {0, 0, 40, 40}, style, kWhite);
    EXPECT_EQ(MaxAlpha(blank), 0);
}

}  // namespace
