#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The loading scene's progress display: a percentage text and a filling
// bar, following the load that the LoadController on the same object started.
class ProgressScript : public eng::Component {
public:
    eng::Ref<eng::Text> Percentage;
    eng::Ref<eng::Image> Progress;
    std::shared_ptr<eng::AsyncLoad> ao;

    // The share shown for a load's progress: full at nine tenths, so the bar
    // reads 100% while the last steps run; never past full.
    static float Shown(float progress);

    void Start() override;
    void Update() override;
};
