#pragma once
#include <functional>

#include "engine/core/Object.h"

namespace eng {
class SceneObject;
}

// The panel pattern every modal panel follows: it pops in over the shared
// dimming mask, a tap on the mask runs the panel's ClosePanel, and it pops
// out again with the mask fading. Without the animation service the panel
// is simply shown or hidden.
class PanelPop {
public:
    // openingClip: the pop plays the panel-show clip (a panel with a clip of its own plays that instead).
    static void Open(eng::SceneObject& panel, std::function<void()> onMaskTap, bool openingClip = true);
    static void Close(eng::SceneObject& panel);

    // Open with the panel's own ClosePanel on the mask; a panel gone by the tap is skipped.
    template <class Panel>
    static void Open(Panel& panel, bool openingClip = true) {
        Open(panel.gameObject(), eng::WhileAlive(panel, [owner = &panel] { owner->ClosePanel(); }), openingClip);
    }

    // The clip panels play as they close.
    static void PlayCloseClick();
};
