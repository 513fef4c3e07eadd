#pragma once
#include <memory>

#include "engine/core/SceneManager.h"

namespace art {
class ArtBaker;
}

// The loading scene, opened by the name "LoadScene": it bakes the pictures it
// shows as it opens, then shows the background load of the next scene:
//   imgBackground, imgTitle, txtLoading
//   imgBar/Progress     the bar filled from 0 to 1
//   Percentage          "0%" ... "100%"
//   LoadController      the LoadController and the ProgressScript
eng::SceneDefinition LoadScene(std::shared_ptr<art::ArtBaker> baker);
