/*
 * Holds the installed implementation of each engine service in a slot fetched from the current
 * RuntimeContext. An accessor dereferences its slot's pointer, and the matching Install replaces
 * that pointer, putting a new fallback in for null. The slot gives up its share of the old service
 * at that moment, so a reference obtained earlier is good only while something else owns the
 * object.
 */
#include "engine/core/RuntimeContext.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Assets.h"
#include "engine/services/Audio.h"
#include "engine/services/Platform.h"
#include "engine/services/PurchaseService.h"
#include "engine/services/SettingsAccess.h"

namespace eng {
namespace {
template <class Interface, class Fallback>
struct ServiceSlot {
    std::shared_ptr<Interface> service = std::make_shared<Fallback>();
};
// The pair of types picks the slot, so an accessor and its Install must name the same fallback; a
// different one would reach another slot.
template <class Interface, class Fallback>
std::shared_ptr<Interface>& Slot() {
    return RuntimeContext::Current().Get<ServiceSlot<Interface, Fallback>>().service;
}
}  // namespace

IAudioDevice& Audio::Device() { return *Slot<IAudioDevice, NullAudioDevice>(); }
void Audio::Install(std::shared_ptr<IAudioDevice> device) {
    // Null never enters the slot, which lets the accessor dereference without a check.
    Slot<IAudioDevice, NullAudioDevice>() = device ? std::move(device) : std::make_shared<NullAudioDevice>();
}

IAssetSource& Assets::Source() { return *Slot<IAssetSource, NullAssetSource>(); }
void Assets::Install(std::shared_ptr<IAssetSource> source) {
    Slot<IAssetSource, NullAssetSource>() = source ? std::move(source) : std::make_shared<NullAssetSource>();
}

IPlatform& Platform::Current() { return *Slot<IPlatform, NullPlatform>(); }
void Platform::Install(std::shared_ptr<IPlatform> platform) {
    Slot<IPlatform, NullPlatform>() = platform ? std::move(platform) : std::make_shared<NullPlatform>();
}

ISettingsStore& Settings::Store() { return *Slot<ISettingsStore, MemorySettingsStore>(); }
void Settings::Install(std::shared_ptr<ISettingsStore> store) {
    // The fallback here does remember writes, but each null install starts with an empty store;
    // values from the previous one are not carried over.
    Slot<ISettingsStore, MemorySettingsStore>() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
}

IPurchaseService& Purchases::Service() { return *Slot<IPurchaseService, NullPurchaseService>(); }
void Purchases::Install(std::shared_ptr<IPurchaseService> service) {
    Slot<IPurchaseService, NullPurchaseService>() =
        service ? std::move(service) : std::make_shared<NullPurchaseService>();
}

IAdNetwork& Ads::Network() { return *Slot<IAdNetwork, NullAdNetwork>(); }
void Ads::Install(std::shared_ptr<IAdNetwork> network) {
    Slot<IAdNetwork, NullAdNetwork>() = network ? std::move(network) : std::make_shared<NullAdNetwork>();
}

}  // namespace eng
