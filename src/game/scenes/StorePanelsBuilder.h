#pragma once

namespace eng {
class SceneObject;
}

// The coin store with its rewarded-video offer, the Christmas offer and the
// rate dialog, built over the lobby's screens in the given canvas.
void BuildStorePanels(eng::SceneObject& canvas);
