#include "platform/web/PageSafeArea.h"

#include <emscripten.h>

namespace plat::web {
namespace {
// A hidden probe padded by the insets gives them in CSS pixels. They change
// with the page's size (a phone turned) and when the browser settles its
// bars, so they are read again on a change of size and twice a second.
EM_JS(void, ReadSafeInsets, (float* top, float* bottom), {
    const kRereadMs = 500;
    const canvas = Module['canvas'];
    const now = performance.now();
    let safe = Module['vpSafeArea'];
    if (!safe || safe.width !== innerWidth || safe.height !== innerHeight || now - safe.readAt > kRereadMs) {
        let probe = safe && safe.probe;
        if (!probe) {
            probe = document.createElement('div');
            probe.style.cssText = 'position:fixed;top:0;left:0;visibility:hidden;pointer-events:none;' +
                                  'padding-top:env(safe-area-inset-top,0px);padding-bottom:env(safe-area-inset-bottom,0px)';
            document.body.appendChild(probe);
        }
        const style = getComputedStyle(probe);
        const pixelsPerCss = canvas && canvas.clientHeight > 0 ? canvas.height / canvas.clientHeight : devicePixelRatio;
        safe = Module['vpSafeArea'] = {
            probe: probe, width: innerWidth, height: innerHeight, readAt: now,
            top: (parseFloat(style.paddingTop) || 0) * pixelsPerCss,
            bottom: (parseFloat(style.paddingBottom) || 0) * pixelsPerCss,
        };
    }
    HEAPF32[top >> 2] = safe.top;
    HEAPF32[bottom >> 2] = safe.bottom;
});
}  // namespace

eng::SafeInsets PageSafeInsets() {
    eng::SafeInsets insets;
    ReadSafeInsets(&insets.top, &insets.bottom);
    return insets;
}

}  // namespace plat::web
