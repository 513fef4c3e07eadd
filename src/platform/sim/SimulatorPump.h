#pragma once
#include <memory>

#include "engine/core/FrameSystem.h"
#include "platform/sim/AdSimulator.h"
#include "platform/sim/PurchaseSimulator.h"

namespace plat {

// Gives the simulators their turn at the start of every frame, on the main
// thread, as a real SDK posts its answers to it.
class SimulatorPump final : public eng::FrameSystem {
public:
    SimulatorPump(std::shared_ptr<PurchaseSimulator> purchases, std::shared_ptr<AdSimulator> ads)
        : purchases_(std::move(purchases)), ads_(std::move(ads)) {}

    void BeforeUpdate() override {
        if (purchases_) purchases_->Pump();
        if (ads_) ads_->Pump();
    }

private:
    std::shared_ptr<PurchaseSimulator> purchases_;
    std::shared_ptr<AdSimulator> ads_;
};

}  // namespace plat
