/*
 * Sells coin packs through the platform's purchase service and opens the store page for rating.
 * Awake registers the manager and starts the service, which answers later through a StoreListener
 * that forwards to the manager. Only after OnInitialized has stored the controller and extensions
 * does BuyProducts get past its first check. A purchase's outcome also arrives by callback:
 * ProcessPurchase pays the coins and announces it, while OnPurchaseFailed just logs the reason.
 */
#include "game/store/IAPManager.h"

#include "engine/core/Instance.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/StateReport.h"
#include "engine/Runtime.h"
#include "game/bonuses/PopupsControl.h"
#include "game/presentation/AnimTool.h"
#include "game/progress/GameData.h"
#include "game/store/StoreConfig.h"

eng::Ref<IAPManager>& IAPManager::instance() { return eng::InstanceOf<IAPManager>(); }

namespace {
// The service's listener; it outlives nothing: a call after the manager went is dropped.
class StoreListener final : public eng::IStoreListener {
public:
    explicit StoreListener(IAPManager& owner) : owner_(&owner) {}
    void OnInitialized(eng::IStoreController& controller, eng::IExtensionProvider& extensions) override {
        if (owner_) owner_->OnInitialized(controller, extensions);
    }
    void OnInitializeFailed(eng::InitializationFailureReason reason) override {
        if (owner_) owner_->OnInitializeFailed(reason);
    }
    eng::PurchaseProcessingResult ProcessPurchase(const eng::PurchaseEventArgs& args) override {
        // Not granted yet: the service delivers it again.
        return owner_ ? owner_->ProcessPurchase(args) : eng::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) override {
        if (owner_) owner_->OnPurchaseFailed(product, reason);
    }

private:
    // A Ref, not a bare pointer, because the service can hold the listener longer than the manager
    // lives; the tests above rely on it turning null.
    eng::Ref<IAPManager> owner_;
};

// The enum's name doubles as the product id registered with the store, so renaming an enumerator
// changes which product is asked for and matched.
std::string IdOf(ProductId id) { return std::string(EnumName(id)); }
}  // namespace

void IAPManager::Awake() {
    // Has to precede InitializePurchasing, whose IsInitialized check looks the manager up through
    // this slot.
    instance() = this;
    listener_ = std::make_shared<StoreListener>(*this);
    eng::StateReport::Register(*this, "purchasesInitialized", [] { return IsInitialized() ? "1" : "0"; });
    InitializePurchasing();
    del_OnPurchaseComplete.Add([] {});
}

void IAPManager::OnDestroy() {
    if (instance() == this) instance() = nullptr;
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    eng::PurchaseConfiguration configuration;
    // Consumable products can be bought again and again, which is what coin packs need.
    for (ProductId id : ProductsIDs) configuration.AddProduct(IdOf(id), eng::ProductType::Consumable);
    eng::Purchases::Service().Initialize(listener_, configuration);
}

// Static, so it can be asked when no manager exists; the answer is then false. Both pointers must
// be set, and OnInitialized sets them together.
bool IAPManager::IsInitialized() {
    const IAPManager* manager = instance().get();
    return manager && manager->m_StoreController && manager->m_StoreExtensionProvider;
}

// Only starts the purchase. No coins are given here: they come when the service calls
// ProcessPurchase.
void IAPManager::BuyProducts(ProductId Id) {
    if (!IsInitialized()) {
        eng::Log::Info("Purchase is fail, no initialize.");
        return;
    }
    const std::string id = IdOf(Id);
    const std::optional<eng::Product> product = m_StoreController->WithID(id);
    eng::Log::Info(id);
    if (product && product->availableToPurchase)
        m_StoreController->InitiatePurchase(*product);
    else
        eng::Log::Info("Purchase is fail: Id is wrong");
}

void IAPManager::OnInitialized(eng::IStoreController& controller, eng::IExtensionProvider& extensions) {
    // Both are kept as plain pointers to objects the service owns; the manager never frees them.
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
}

void IAPManager::OnInitializeFailed(eng::InitializationFailureReason reason) {
    eng::Log::Info(std::string("Initializ failed: ") + eng::ReasonName(reason));
}

// Finds the product by comparing ids as text, and pays it before returning Complete, which tells
// the service that the purchase is settled and need not be delivered again.
eng::PurchaseProcessingResult IAPManager::ProcessPurchase(const eng::PurchaseEventArgs& args) {
    for (ProductId id : ProductsIDs) {
        if (IdOf(id) != args.purchasedProduct.definition.id) continue;
        Rewards(id);
        del_OnPurchaseComplete.Invoke();
    }
    return eng::PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) {
    eng::Log::Info("'" + product.definition.storeSpecificId + "' Purchase is fail: " + eng::ReasonName(reason));
}

void IAPManager::Rewards(ProductId id) {
    // A product without a coin pack skips the payout but still closes the popups. The coins are
    // added before the flight starts, so the balance does not depend on the animation.
    if (const std::optional<CoinPack> pack = PackOf(id)) {
        if (GameData* data = GameData::instance().get()) data->AddCoins(pack->coins);
        if (AnimTool* anim = AnimTool::instance().get())
            anim->CoinCollect(kFlightStart, {}, pack->flightCoins, {}, kFlightScatter);
    }
    ClosePopups();
}

void IAPManager::ClosePopups() {
    PopupsControl* control = eng::Runtime::current().scenes().FindObjectOfType<PopupsControl>();
    // The type alone is not enough: the object found must also carry the expected name, otherwise
    // nothing is closed.
    if (control && control->gameObject().name() == PopupsControl::kObjectName) control->CloseAllPop();
}

bool IAPManager::IsGoogleIAP() const { return eng::Purchases::Service().appStore() == eng::AppStore::GooglePlay; }
bool IAPManager::IsAmzIAP() const { return eng::Purchases::Service().appStore() == eng::AppStore::AmazonAppStore; }

// Returns the application id, or an empty string after logging an error if it is not a valid
// package name. Callers must test for empty before building an address from it.
std::string IAPManager::CheckedAppId() {
    const std::string& appId = StoreConfig::Current().appId;
    if (StoreConfig::IsPackageName(appId)) return appId;
    eng::Log::Error("The application identifier \"" + appId + "\" is no package name: no store page is opened");
    return {};
}

void IAPManager::rateApp() {
    // The store is a single value, so at most one branch applies; under any other store the call
    // does nothing.
    if (IsGoogleIAP()) RateUs(kGooglePlayPackage);
    if (IsAmzIAP()) {
        if (const std::string appId = CheckedAppId(); !appId.empty()) eng::Platform::Current().OpenURL(kAmazonUrl + appId);
    }
}

void IAPManager::RateUs(const std::string& marketPkg) {
    const std::string appId = CheckedAppId();
    if (appId.empty()) return;
    // No phone activity to start on a desktop: the store's page opens in the browser instead.
    if (!eng::Platform::Current().StartViewIntent(kMarketUrl + appId, marketPkg))
        eng::Platform::Current().OpenURL(kGooglePlayWebUrl + appId);
}
