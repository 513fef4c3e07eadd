#pragma once
#include <memory>

#include "engine/services/Settings.h"

namespace eng {

// The store the game reads and writes; an in-memory one until the app installs a file-backed one.
class Settings {
public:
    static ISettingsStore& Store();
    static void Install(std::shared_ptr<ISettingsStore> store);
};

}  // namespace eng
