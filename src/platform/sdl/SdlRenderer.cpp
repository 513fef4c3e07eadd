/*
 * Turns a draw list into SDL geometry calls. Render first drops stale textures, clears the target
 * and sets blending, then sends each command through Draw, which checks its index range, sets its
 * clip, fetches its texture and submits its triangles. A command that cannot be drawn is skipped
 * and the rest go on. The clip is state of the SDL_Renderer itself, so Render leaves it switched
 * off at the end.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/services/Log.h"

namespace plat {
namespace {
int RoundToPixel(float coordinate) { return static_cast<int>(std::lround(coordinate)); }
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, eng::TextureStore& store)
    : renderer_(renderer), textures_(renderer, store) {}

std::optional<SDL_Rect> SdlRenderer::ClipPixels(const eng::Rect& clip) {
    if (clip.width <= 0) return std::nullopt;
    const int left = RoundToPixel(clip.x), top = RoundToPixel(clip.y);
    return SDL_Rect{left, top, std::max(0, RoundToPixel(clip.xMax()) - left),
                    std::max(0, RoundToPixel(clip.yMax()) - top)};
}

void SdlRenderer::Render(const eng::DrawList& list) {
    textures_.DropRemoved();
    Clear(list.clearColor);
    // Untextured triangles take the renderer's draw blend mode, which starts
    // opaque: translucent fills would cover what lies under them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const eng::DrawCommand& command : list.commands) Draw(list, command);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::Clear(const eng::Color& color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, eng::ChannelToByte(color.r), eng::ChannelToByte(color.g), eng::ChannelToByte(color.b),
                           eng::ChannelToByte(color.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Draw(const eng::DrawList& list, const eng::DrawCommand& command) {
    if (command.indexCount == 0) return;
    if (!InRange(list, command)) return ReportDrawErrorOnce("a command reaches past the list's indices");

    // SDL turns clipping off for an empty rect, so an empty clip must skip the draw.
    const std::optional<SDL_Rect> clip = ClipPixels(command.clip);
    if (clip && (clip->w == 0 || clip->h == 0)) return;
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);

    SDL_Texture* texture = command.texture == eng::kNoTexture ? nullptr : textures_.Get(command.texture);
    // The cache has already logged the failure; drawing on without the texture would fill the
    // shape with plain colour.
    if (command.texture != eng::kNoTexture && !texture) return;

    // SDL steps through the interleaved vertices from pointers into this one, so front() needs the
    // non-empty list that InRange checked.
    const eng::DrawVertex& first = list.vertices.front();
    constexpr int kStride = sizeof(eng::DrawVertex);
    static_assert(offsetof(eng::DrawVertex, a) - offsetof(eng::DrawVertex, r) == 3, "colour bytes are RGBA");
    const int result = SDL_RenderGeometryRaw(
        renderer_, texture, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.r), kStride,
        texture ? &first.u : nullptr, kStride, static_cast<int>(list.vertices.size()),
        list.indices.data() + command.firstIndex, static_cast<int>(command.indexCount), sizeof(std::uint32_t));
    if (result != 0) ReportDrawErrorOnce(SDL_GetError());
}

bool SdlRenderer::InRange(const eng::DrawList& list, const eng::DrawCommand& command) const {
    // Subtracting after the first check cannot wrap, as adding firstIndex and indexCount could:
    // with 12 indices, a start of 6 allows a count of 6 but not 9.
    return !list.vertices.empty() && command.firstIndex <= list.indices.size() &&
           command.indexCount <= list.indices.size() - command.firstIndex;
}

// Logged once per renderer: a broken list repeats every frame.
void SdlRenderer::ReportDrawErrorOnce(const char* what) {
    if (drawErrorReported_) return;
    drawErrorReported_ = true;
    eng::Log::Error(std::string("Renderer: triangles not drawn: ") + what);
}

}  // namespace plat
