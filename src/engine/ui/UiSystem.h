#pragma once
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Canvas;

// The UI's part of every frame: pointer routing before the game updates,
// layouts before drawing, then the draw list.
class UiSystem : public FrameSystem {
public:
    void BeforeUpdate() override;
    void BeforeDraw() override;
    void Draw(DrawList& out) override;

    EventSystem& events() { return events_; }

private:
    EventSystem events_;
    std::vector<Canvas*> canvases_;  // kept from frame to frame, so a frame allocates nothing
};

}  // namespace eng
