#pragma once
#include <memory>
#include <vector>

#include "engine/services/ScriptCommands.h"
#include "engine/services/StateReport.h"
#include "platform/sim/AdSimulator.h"
#include "platform/sim/PurchaseSimulator.h"

namespace plat {

// The script commands that answer for the simulated store and ad network,
// added to the driver's language for as long as this object lives:
//   purchases ready | purchases fail REASON | purchases hold
//   purchase-answer confirm | cancel | wait      (wait: the sheet waits for a tap)
//   deliver ID
//   ads fill on | ads fill off
//   ad-finish watched | ad-finish closed
// and the state value adShowing (none, interstitial or reward).
class SimulatorCommands {
public:
    SimulatorCommands(std::shared_ptr<PurchaseSimulator> purchases, std::shared_ptr<AdSimulator> ads);
    SimulatorCommands(const SimulatorCommands&) = delete;
    SimulatorCommands& operator=(const SimulatorCommands&) = delete;

private:
    std::shared_ptr<PurchaseSimulator> purchases_;
    std::shared_ptr<AdSimulator> ads_;
    std::vector<eng::Subscription> commands_;
    eng::Subscription report_;
};

}  // namespace plat
