#pragma once

namespace eng {

class SceneObject;

// Runs the layout controllers that need it, deepest first, so a child's
// size is settled before its parent places it; a few passes let a change
// ripple up and back down.
class LayoutRebuilder {
public:
    static void RebuildDirty();
    // Recomputes every enabled controller at or below root now, dirty or not.
    static void ForceRebuild(SceneObject& root);
};

}  // namespace eng
