#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Something that can say how big its content wants to be (layout groups, texts).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual Vec2 PreferredSize() const = 0;
};

// A component that sizes or places rects (layout groups, size fitters).
// It recomputes when it is shown, when what it depends on changes, or when
// told to; the UI system runs the pending ones before the pointer is routed
// and before drawing.
class LayoutController : public Component {
public:
    void SetDirty() { dirty_ = true; }
    // Recompute now (inner controllers of the same tree are not touched).
    void Rebuild();
    bool NeedsRebuild() const { return dirty_ || Changed(); }

    // Controllers at the same depth: fitters size their object before groups place its children.
    virtual int orderAtSameDepth() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<LayoutController*>& enabledControllers();

protected:
    virtual void Apply() = 0;
    // True when something the last Apply depended on is different now.
    virtual bool Changed() const = 0;
    // Remembers what Apply depended on, right after it ran.
    virtual void Remember() {}

private:
    bool dirty_ = true;
};

}  // namespace eng
