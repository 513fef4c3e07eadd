#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

// The loading scene's background load: the scene the switcher asked for, or,
// when the run-long objects are missing (the loading scene was opened
// first), the first scene of the list, which makes them.
class LoadController : public eng::Component {
public:
    std::shared_ptr<eng::AsyncLoad> Async;

    void Start() override;

private:
    static int SceneToLoad();
};
