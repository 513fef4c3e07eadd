#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The in-app purchase service as a phone store offers it: initialised once
// with a catalogue of products, a lookup by identifier, a purchase start and
// four callbacks on a listener. Every callback arrives on the main thread.
enum class ProductType { Consumable, NonConsumable, Subscription };

// Which store the purchasing module sells through.
enum class AppStore { NotSpecified, GooglePlay, AmazonAppStore };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// Whether the game has granted a delivered purchase: a pending one is delivered again.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;               // the game's identifier
    std::string storeSpecificId;  // the identifier in the store's own catalogue
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string transactionID;
};

struct PurchaseEventArgs {
    Product purchasedProduct;
};

// The catalogue the game asks the service to sell.
struct PurchaseConfiguration {
    std::vector<ProductDefinition> products;
    void AddProduct(std::string id, ProductType type) { products.push_back({id, id, type}); }
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual std::vector<Product> products() const = 0;
    virtual std::optional<Product> WithID(const std::string& id) const = 0;
    // The answer comes later through the listener's ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const Product& product) = 0;
};

// The store-specific extras; this game uses none, but holds them as a real game does.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    // The service keeps the listener only as long as its owner does.
    virtual void Initialize(std::weak_ptr<IStoreListener> listener, const PurchaseConfiguration& configuration) = 0;
    virtual AppStore appStore() const = 0;
};

// No store: initialisation is never answered.
class NullPurchaseService final : public IPurchaseService {
public:
    void Initialize(std::weak_ptr<IStoreListener>, const PurchaseConfiguration&) override {}
    AppStore appStore() const override { return AppStore::NotSpecified; }
};

class Purchases {
public:
    static IPurchaseService& Service();
    static void Install(std::shared_ptr<IPurchaseService> service);  // null restores the null service
};

const char* ReasonName(InitializationFailureReason reason);
const char* ReasonName(PurchaseFailureReason reason);
std::optional<InitializationFailureReason> InitializationFailureFromName(const std::string& name);

}  // namespace eng
