#pragma once

namespace eng {

struct DrawList;

// A part of the engine that takes part in every frame (the UI's pointer
// routing, layout and drawing). Installed in the Runtime.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeforeUpdate() {}          // after input, before fixed ticks
    virtual void BeforeDraw() {}            // after tweens and end-of-frame routines
    virtual void Draw(DrawList& /*out*/) {}
};

}  // namespace eng
