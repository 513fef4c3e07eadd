#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/services/PurchaseService.h"
#include "engine/services/StateReport.h"
#include "game/cards/MyDelegate.h"
#include "game/store/ProductId.h"

// The coin store's door to the purchase service: registers the eight coin
// packs at creation, starts purchases, grants a pack when the service
// delivers it, and hands the player to the app store to rate the game.
// One for the whole run, reached through instance.
class IAPManager : public eng::Component {
public:
    static constexpr std::array<ProductId, 8> ProductsIDs{
        ProductId::kp_coin1, ProductId::kp_coin2, ProductId::kp_coin3,          ProductId::kp_coin4,
        ProductId::kp_coin5, ProductId::kp_coin6, ProductId::kp_christmascoin1, ProductId::kp_christmascoin2,
    };
    static constexpr float kFlightScatter = 1.5f;
    // Where a pack's coins start flying: the middle of the screen.
    static constexpr eng::Vec2 kFlightStart{360, 640};
    static constexpr const char* kGooglePlayPackage = "com.android.vending";
    static constexpr const char* kMarketUrl = "market://details?id=";
    static constexpr const char* kGooglePlayWebUrl = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kAmazonUrl = "amzn://apps/android?p=";

    static eng::Ref<IAPManager>& instance();
    // The service's handles, empty until it reports a successful initialisation.
    eng::IStoreController* m_StoreController = nullptr;
    eng::IExtensionProvider* m_StoreExtensionProvider = nullptr;
    MyDelegate<> del_OnPurchaseComplete;

    void InitializePurchasing();
    static bool IsInitialized();
    void BuyProducts(ProductId Id);
    void Rewards(ProductId id);
    bool IsGoogleIAP() const;
    bool IsAmzIAP() const;

    void OnInitialized(eng::IStoreController& controller, eng::IExtensionProvider& extensions);
    void OnInitializeFailed(eng::InitializationFailureReason reason);
    eng::PurchaseProcessingResult ProcessPurchase(const eng::PurchaseEventArgs& args);
    void OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason);

    void rateApp();
    void RateUs(const std::string& marketPkg);

    void Awake() override;
    void OnDestroy() override;

private:
    // Every promotion popup, through the controller on the active object "Popup"; none, none closed.
    static void ClosePopups();
    // The application identifier, or empty (with a logged error) when it is no package name.
    static std::string CheckedAppId();

    std::shared_ptr<eng::IStoreListener> listener_;
};
