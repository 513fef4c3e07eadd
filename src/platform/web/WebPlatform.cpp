/*
 * Turns the game's screenshot and link requests into page scripts that answer 1 or 0. The picture
 * is made after the call returns, so its success means only that the canvas was asked for one.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <filesystem>

namespace plat::web {
namespace {
// The page keeps the drawing buffer, so the canvas still holds the last frame shown.
EM_JS(int, SaveCanvasAs, (const char* name), {
    const canvas = Module['canvas'];
    if (!canvas || !canvas.toBlob) return 0;
    const fileName = UTF8ToString(name);
    canvas.toBlob(function(blob) {
        if (!blob) return console.warn('Screenshot: the canvas gave no picture');
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = fileName;
        link.click();
        // The download reads the blob through this URL, so it is released only after ten seconds.
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    }, 'image/png');
    return 1;
});

// With noopener, window.open gives null even for an opened tab, so null is not taken as failure.
EM_JS(int, OpenInNewTab, (const char* url), {
    return window.open(UTF8ToString(url), '_blank', 'noopener') !== undefined ? 1 : 0;
});
}  // namespace

bool WebPlatform::CaptureScreenshot(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    if (name.empty()) name = "screenshot.png";
    return SaveCanvasAs(name.c_str()) != 0;
}

bool WebPlatform::OpenURL(const std::string& url) { return OpenInNewTab(url.c_str()) != 0; }

}  // namespace plat::web
