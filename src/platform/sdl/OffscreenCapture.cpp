#include "platform/sdl/OffscreenCapture.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/services/Log.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

// The encoder is kept private to this file: the browser's build has no SDL_image.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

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

// Made in memory and written with every error seen, so a full disk is not taken for success.
void AppendTo(void* context, void* bytes, int size) {
    auto* buffer = static_cast<std::vector<unsigned char>*>(context);
    const auto* first = static_cast<const unsigned char*>(bytes);
    buffer->insert(buffer->end(), first, first + size);
}

std::optional<std::vector<unsigned char>> EncodePng(const eng::Bitmap& bitmap) {
    std::vector<unsigned char> png;
    const int written = stbi_write_png_to_func(AppendTo, &png, bitmap.width, bitmap.height, kBytesPerPixel,
                                               bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
    if (!written || png.empty()) return std::nullopt;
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
    const auto png = EncodePng(*frame);
    if (!png) {
        eng::Log::Error("Screenshot: cannot encode the frame as PNG.");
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
