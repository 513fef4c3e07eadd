#pragma once
#include <optional>

#include "engine/render/DrawList.h"
#include "platform/sdl/TextureCache.h"

namespace plat {

// Draws a DrawList through an SDL_Renderer it does not own: the clear colour,
// then each command's triangles with its texture (none for kNoTexture) inside
// its clip rect. Output pixels of the list are the renderer's pixels.
class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, eng::TextureStore& store);

    void Render(const eng::DrawList& list);

    // A clip rect in whole pixels: the pixels whose centres lie inside it.
    // Nullopt means no clipping; an empty rect means nothing is drawn.
    static std::optional<SDL_Rect> ClipPixels(const eng::Rect& clip);

private:
    void Clear(const eng::Color& color);
    void Draw(const eng::DrawList& list, const eng::DrawCommand& command);
    bool InRange(const eng::DrawList& list, const eng::DrawCommand& command) const;
    void ReportDrawErrorOnce(const char* what);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    bool drawErrorReported_ = false;
};

}  // namespace plat
