#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/FrameSystem.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/services/Clock.h"
#include "engine/services/Platform.h"
#include "engine/services/PurchaseService.h"
#include "engine/services/Settings.h"
#include "game/store/StoreConfig.h"

// The services one run of the game is given; the window and the headless
// driver each bring their own.
struct GameServices {
    std::shared_ptr<eng::ISettingsStore> settings = nullptr;  // null: in memory
    std::shared_ptr<eng::IClock> clock = nullptr;             // null: the system clock
    std::shared_ptr<eng::IAudioDevice> audio = nullptr;       // null: silent
    std::shared_ptr<eng::IAssetSource> assets = nullptr;      // null: no fonts, files in the working folder
    // Made once the runtime exists, since a screenshot draws its last frame.
    std::function<std::shared_ptr<eng::IPlatform>(const eng::Runtime&)> platform = nullptr;
    std::shared_ptr<eng::IPurchaseService> purchases = nullptr;  // null: no store answers
    std::shared_ptr<eng::IAdNetwork> ads = nullptr;              // null: no ad ever loads
    // Frame systems of the services above (the simulators' turn each frame).
    std::vector<std::unique_ptr<eng::FrameSystem>> systems = {};
    StoreConfig store = {};
    std::optional<std::uint64_t> seed = std::nullopt;         // null: from the time
    bool developer = false;                                   // --dev: the developer keys act
};

// The wiring of one run on a Runtime made before anything else of the run, so
// that all the run sets up lands in that Runtime's context: the services
// installed, the fonts loaded, the UI system and the game's scenes in its
// scene list (none open yet). Going away, it closes the scenes while the
// services still stand; they go with the Runtime.
class Game {
public:
    Game(eng::Runtime& runtime, GameServices services);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    eng::Runtime& runtime() { return runtime_; }

private:
    eng::Runtime& runtime_;
};
