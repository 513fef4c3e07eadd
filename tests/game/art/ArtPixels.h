/*
 * Finds a baked picture's pixels by sprite name, finds the job that draws it, and reduces a bitmap
 * to an average colour and coverage that tests can compare.
 */
#pragma once
// Looking at baked pictures in tests.
#include <algorithm>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"
#include "game/art/ArtCatalog.h"

namespace art_test {

inline const eng::Bitmap* PixelsOf(const std::string& name) {
    const eng::SpritePtr sprite = eng::SpriteLibrary::Get().Find(name);
    return sprite ? eng::TextureStore::Get().Find(sprite->texture) : nullptr;
}

// The bake job that draws a picture.
inline std::size_t JobOf(const std::string& name) {
    const auto& jobs = art::ArtJobs();
    const auto job = std::find_if(jobs.begin(), jobs.end(), [&](const art::ArtJob& j) {
        return std::any_of(j.pieces.begin(), j.pieces.end(), [&](const art::ArtPiece& p) { return p.name == name; });
    });
    // A name no job draws gives the number of jobs, one past the last valid index, so check it
    // before indexing.
    return static_cast<std::size_t>(job - jobs.begin());
}

struct Mean {
    double r = 0, g = 0, b = 0;  // colour of the covered part
    double coverage = 0;         // share of the picture covered
};

inline Mean MeanColour(const eng::Bitmap& bmp) {
    Mean m;
    double weight = 0;
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x) {
            const std::uint8_t* p = bmp.at(x, y);
            const double a = p[3] / 255.0;
            m.r += p[0] * a, m.g += p[1] * a, m.b += p[2] * a, weight += a;
        }
    // Colours are weighted by alpha, so a clear pixel does not darken the mean. A fully clear
    // picture keeps zeros instead of dividing by zero.
    if (weight > 0) m.r /= weight, m.g /= weight, m.b /= weight;
    m.coverage = weight / (bmp.width * bmp.height);
    return m;
}

}  // namespace art_test
