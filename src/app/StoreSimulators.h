#pragma once
#include <memory>

#include "app/AppConfig.h"
#include "app/Game.h"
#include "platform/sim/AdSimulator.h"
#include "platform/sim/PurchaseSimulator.h"

// The purchase service and the ad network of this build: our simulators,
// set up from the configuration (the catalogue's titles and prices, the
// app store it reports, whether initialisation fails).
struct StoreSimulators {
    std::shared_ptr<plat::PurchaseSimulator> purchases;
    std::shared_ptr<plat::AdSimulator> ads;

    static StoreSimulators Make(const AppConfig& config, bool adFill, plat::PurchaseSimulator::SheetAnswer answer);
    // Gives the game both services, their turn each frame and the store's settings.
    void InstallInto(GameServices& services, const AppConfig& config) const;
};
