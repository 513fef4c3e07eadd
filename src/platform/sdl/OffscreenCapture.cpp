#include "platform/sdl/OffscreenCapture.h"

#include <SDL_image.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/services/Log.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

namespace plat {
namespace {
constexpr int kBytesPerPixel = 4;
// SDL's software renderer draws triangles with hard, stair-stepped edges, so the
// frame is drawn this many times larger each way and averaged back down.
constexpr int kSupersample = 4;
// The renderer also keeps a scratch copy as large as the biggest quad it draws
// (a full-screen background), so samples are capped at 16 MB: a 720 x 1280
// frame is drawn 2 x 2, which keeps a screenshot within a few tens of MB.
constexpr long long kMaxSamples = 1LL << 22;

int SupersampleFor(int width, int height) {
    int factor = kSupersample;
    while (factor > 1 && 1LL * width * height * factor * factor > kMaxSamples) --factor;
    return factor;
}

// One output pixel from its factor x factor block of samples, the colour
// weighted by alpha so that transparent samples do not darken edges.
void AverageBlock(const SDL_Surface& surface, int x, int y, int factor, std::uint8_t* out) {
    const auto* samples = static_cast<const std::uint8_t*>(surface.pixels);
    long long sum[4] = {0, 0, 0, 0};
    for (int row = y * factor; row < (y + 1) * factor; ++row) {
        const std::uint8_t* p = samples + static_cast<std::size_t>(row) * surface.pitch +
                                static_cast<std::size_t>(x) * factor * kBytesPerPixel;
        for (int column = 0; column < factor; ++column, p += kBytesPerPixel) {
            for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
            sum[3] += p[3];
        }
    }
    const long long alpha = sum[3], count = factor * factor;
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(alpha ? (sum[c] + alpha / 2) / alpha : 0);
    out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
}

eng::Bitmap Downsample(const SDL_Surface& surface, int factor) {
    eng::Bitmap bitmap(surface.w / factor, surface.h / factor);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) AverageBlock(surface, x, y, factor, bitmap.at(x, y));
    return bitmap;
}

sdl::Surface SurfaceOf(eng::Bitmap& bitmap) {
    return sdl::Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                           bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
}

// SDL_image reports no failed write to a file (a full disk still answers
// success), so the PNG is made in memory and written with every error seen.
std::size_t AppendTo(SDL_RWops* context, const void* bytes, std::size_t size, std::size_t count) {
    auto* buffer = static_cast<std::vector<unsigned char>*>(context->hidden.unknown.data1);
    const auto* first = static_cast<const unsigned char*>(bytes);
    buffer->insert(buffer->end(), first, first + size * count);
    return count;
}

std::optional<std::vector<unsigned char>> EncodePng(SDL_Surface& surface) {
    std::vector<unsigned char> png;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return std::nullopt;
    sink->write = AppendTo;
    sink->hidden.unknown.data1 = &png;
    const int result = IMG_SavePNG_RW(&surface, sink, 0);
    SDL_FreeRW(sink);
    if (result != 0 || png.empty()) return std::nullopt;
    return png;
}

// A file that could not be written whole is removed, so no cut-off picture is left.
bool WriteWhole(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (out) return true;
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
    return false;
}

bool MakeParentFolders(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        eng::Log::Error("Screenshot: cannot create the folder " + file.parent_path().string() + ": " + error.message());
    return !error;
}
}  // namespace

std::optional<eng::Bitmap> OffscreenCapture::Render(const eng::DrawList& list, eng::TextureStore& store) {
    if (list.width <= 0 || list.height <= 0) {
        eng::Log::Error("Screenshot: the frame has no size (" + std::to_string(list.width) + "x" +
                        std::to_string(list.height) + ").");
        return std::nullopt;
    }
    const int factor = SupersampleFor(list.width, list.height);
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, list.width * factor, list.height * factor, 32,
                                                        SDL_PIXELFORMAT_RGBA32));
    sdl::Renderer renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        eng::Log::Error(std::string("Screenshot: no software renderer: ") + SDL_GetError());
        return std::nullopt;
    }
    // The scale applies to clip rects too, so they keep to whole output pixels.
    SDL_RenderSetScale(renderer.get(), static_cast<float>(factor), static_cast<float>(factor));
    SdlRenderer drawer(renderer.get(), store);
    drawer.Render(list);
    SDL_RenderPresent(renderer.get());  // runs SDL's queued draw commands
    return Downsample(*surface, factor);
}

bool OffscreenCapture::SavePng(const eng::DrawList& list, const std::filesystem::path& file,
                               eng::TextureStore& store) {
    std::optional<eng::Bitmap> frame = Render(list, store);
    if (!frame || !MakeParentFolders(file)) return false;
    sdl::Surface surface = SurfaceOf(*frame);
    const auto png = surface ? EncodePng(*surface) : std::nullopt;
    if (!png) {
        eng::Log::Error("Screenshot: cannot encode the frame as PNG: " + std::string(SDL_GetError()));
        return false;
    }
    if (!WriteWhole(file, *png)) {
        const std::error_code why(errno, std::generic_category());
        eng::Log::Error("Screenshot: cannot write " + file.string() + ": " + why.message());
        return false;
    }
    return true;
}

std::filesystem::path OffscreenCapture::InDataFolder(const std::optional<std::filesystem::path>& dataDir,
                                                     const std::string& path) {
    const std::filesystem::path file(path);
    return dataDir && file.is_relative() ? *dataDir / file : file;
}

std::filesystem::path OffscreenCapture::FreeName(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return file;
    for (int n = 2;; ++n) {
        std::filesystem::path next = file;
        next.replace_filename(file.stem().string() + "_" + std::to_string(n) + file.extension().string());
        if (!std::filesystem::exists(next, error)) return next;
    }
}

bool OffscreenCapture::SaveScreenshot(const eng::DrawList& list, const std::optional<std::filesystem::path>& dataDir,
                                      const std::string& path) {
    return SavePng(list, FreeName(InDataFolder(dataDir, path)));
}

}  // namespace plat
