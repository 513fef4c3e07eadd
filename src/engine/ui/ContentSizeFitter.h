#pragma once
#include "engine/ui/LayoutController.h"

namespace eng {

// Sizes its object to what its content prefers (a layout group or a text on
// the same object), per axis: a scroll view's content grows with its rows.
class ContentSizeFitter : public LayoutController {
public:
    enum class Fit { Unconstrained, PreferredSize };

    Fit horizontalFit() const { return horizontal_; }
    Fit verticalFit() const { return vertical_; }
    void SetFit(Fit horizontal, Fit vertical);

    int orderAtSameDepth() const override { return 0; }

protected:
    void Apply() override;
    bool Changed() const override;

private:
    const ILayoutElement* Content() const;
    Vec2 WantedSize() const;  // the current size on unfitted axes

    Fit horizontal_ = Fit::Unconstrained;
    Fit vertical_ = Fit::Unconstrained;
};

}  // namespace eng
