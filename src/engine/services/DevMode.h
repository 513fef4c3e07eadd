#pragma once

namespace eng {

// Whether the developer keys act (the --dev switch); off in a build given to players.
class DevMode {
public:
    static bool enabled();
    static void Set(bool);
};

}  // namespace eng
