#pragma once
#include "engine/core/FrameSystem.h"
#include "engine/ui/EventSystem.h"

namespace eng {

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
};

}  // namespace eng
