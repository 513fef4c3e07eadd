/*
 * Looks up a pack's localized price by its enum name, falling back to "BUY" while the service,
 * product or price text is missing.
 */
#include "game/store/PriceLabel.h"

#include "game/store/IAPManager.h"

std::string PriceLabel(ProductId id) {
    constexpr const char* kUnpriced = "BUY";
    if (!IAPManager::IsInitialized()) return kUnpriced;
    const auto product = IAPManager::instance()->m_StoreController->WithID(std::string(EnumName(id)));
    if (!product || product->metadata.localizedPriceString.empty()) return kUnpriced;
    return product->metadata.localizedPriceString;
}
