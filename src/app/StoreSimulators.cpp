/*
 * Sets up the simulated shop and ad network from the configuration and hands them to the game's
 * services. Make creates and configures both; InstallInto shares them with the services and with
 * the pump that is run as a frame system.
 */
#include "app/StoreSimulators.h"

#include "engine/ui/NumberFormat.h"
#include "platform/sim/SimulatorPump.h"

StoreSimulators StoreSimulators::Make(const AppConfig& config, bool adFill,
                                      plat::PurchaseSimulator::SheetAnswer answer) {
    std::vector<plat::SimulatedProduct> catalogue;
    // Prices match the coin packs by position, so both lists must keep the same order. The coin
    // amount is formatted here once, so the locale must be set before Make is called.
    for (std::size_t i = 0; i < kCoinPacks.size(); ++i)
        catalogue.push_back({std::string(EnumName(kCoinPacks[i].id)),
                             eng::NumberFormat::N0(kCoinPacks[i].coins) + " COINS", config.prices[i]});
    auto purchases = std::make_shared<plat::PurchaseSimulator>(std::move(catalogue), config.appStore);
    if (config.purchaseInitFailure)
        purchases->SetInitAnswer(plat::PurchaseSimulator::InitAnswer::Fail, *config.purchaseInitFailure);
    purchases->SetSheetAnswer(answer);
    return {purchases, std::make_shared<plat::AdSimulator>(adFill)};
}

void StoreSimulators::InstallInto(GameServices& services, const AppConfig& config) const {
    services.purchases = purchases;
    services.ads = ads;
    services.systems.push_back(std::make_unique<plat::SimulatorPump>(purchases, ads));
    services.store = config.store;
}
