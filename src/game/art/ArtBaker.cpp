#include "game/art/ArtBaker.h"

#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "game/art/ArtCatalog.h"

namespace art {
namespace {
// Puts a picture under its name, re-using the texture of an earlier bake so
// images that already show the sprite stay valid.
void Register(const ArtPiece& piece, eng::Bitmap bitmap) {
    auto& library = eng::SpriteLibrary::Get();
    if (const eng::SpritePtr existing = library.Find(piece.name)) {
        eng::Bitmap* pixels = eng::TextureStore::Get().Find(existing->texture);
        if (pixels && pixels->width == bitmap.width && pixels->height == bitmap.height) {
            eng::TextureStore::Get().Replace(existing->texture, std::move(bitmap));
            return;
        }
    }
    const Borders& b = piece.borders;
    library.Add(piece.name, std::move(bitmap), b.left, b.right, b.bottom, b.top);
}
}  // namespace

std::size_t ArtBaker::JobCount() { return ArtJobs().size(); }

void ArtBaker::BakeJob(std::size_t index) {
    const auto& jobs = ArtJobs();
    if (index >= jobs.size()) {
        eng::Log::Error("art: no bake job " + std::to_string(index) + " (there are " + std::to_string(jobs.size()) +
                        ")");
        return;
    }
    for (const ArtPiece& piece : jobs[index].pieces) Register(piece, piece.draw(letters_, piece.width, piece.height));
}

void ArtBaker::BakeFourColourDeck() {
    const auto& pieces = FourColourDeckPieces();
    if (pieces.empty() || eng::SpriteLibrary::Get().Find(pieces.front().name)) return;
    // The pieces set no letters, so this never reads its font.
    Lettering letters;
    for (const ArtPiece& piece : pieces) Register(piece, piece.draw(letters, piece.width, piece.height));
}

void ArtBaker::BakeAll() {
    for (std::size_t i = 0; i < JobCount(); ++i) BakeJob(i);
}

}  // namespace art
