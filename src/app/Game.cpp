/*
 * Sets up one run of the game in a fixed order and unloads its scenes at the end. The services are
 * installed first, then the random source, fonts, frame systems and platform follow, and the
 * scenes are registered last.
 */
#include "app/Game.h"

#include "engine/render/Fonts.h"
#include "engine/services/DevMode.h"
#include "engine/services/Random.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"

Game::Game(eng::Runtime& runtime, GameServices services) : runtime_(runtime) {
    eng::Settings::Install(std::move(services.settings));
    eng::Clock::Install(std::move(services.clock));
    eng::Audio::Install(std::move(services.audio));
    eng::Purchases::Install(std::move(services.purchases));
    eng::Ads::Install(std::move(services.ads));
    eng::Assets::Install(std::move(services.assets));
    StoreConfig::Install(std::move(services.store));
    // The test is on the optional, not the number, so a given seed of 0 counts as given.
    if (services.seed)
        eng::Random::Seed(*services.seed);
    else
        eng::Random::SeedFromTime();
    eng::DevMode::Set(services.developer);
    // Comes after Assets::Install, since the fonts are loaded from the installed source.
    eng::Fonts::Load();

    runtime_.AddSystem(std::make_unique<eng::UiSystem>());
    for (auto& system : services.systems) runtime_.AddSystem(std::move(system));
    if (services.platform) eng::Platform::Install(services.platform(runtime_));
    RegisterGameScenes(runtime_.scenes());
}

// The engine's services and the game's state go with the Runtime's context.
Game::~Game() { runtime_.scenes().UnloadAll(); }
