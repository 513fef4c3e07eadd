#include "platform/web/PageSafeArea.h"

#include <emscripten.h>

namespace plat::web {
namespace {
// A hidden probe padded by the insets gives them in CSS pixels; they are read
// again only when the page changes size (a phone turned, a toolbar shown).
EM_JS(void, ReadSafeInsets, (float* top, float* bottom), {
    const canvas = Module['canvas'];
    let safe = Module['vpSafeArea'];
    if (!safe || safe.width !== innerWidth || safe.height !== innerHeight) {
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
            probe: probe, width: innerWidth, height: innerHeight,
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
