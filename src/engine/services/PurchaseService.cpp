/*
 * Turns purchase failure reasons into text and initialisation failures back from text, using
 * constexpr tables of reason and name pairs. The ReasonName overloads share one linear lookup, and
 * the reverse lookup walks the same initialisation table, so one row serves both directions.
 */
#include "engine/services/PurchaseService.h"

#include <array>
#include <utility>

namespace eng {
namespace {
constexpr std::array kInitializationFailures{
    std::pair{InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    std::pair{InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    std::pair{InitializationFailureReason::AppNotKnown, "AppNotKnown"},
};
constexpr std::array kPurchaseFailures{
    std::pair{PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    std::pair{PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    std::pair{PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    std::pair{PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    std::pair{PurchaseFailureReason::UserCancelled, "UserCancelled"},
    std::pair{PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    std::pair{PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    std::pair{PurchaseFailureReason::Unknown, "Unknown"},
};

// A template because the two tables differ in enum type and in length.
template <class Table, class Reason>
const char* NameIn(const Table& table, Reason reason) {
    for (const auto& [value, name] : table)
        if (value == reason) return name;
    // Reached when a reason has no row, so a new enumerator needs a row above to be named.
    return "Unknown";
}
}  // namespace

const char* ReasonName(InitializationFailureReason reason) { return NameIn(kInitializationFailures, reason); }
const char* ReasonName(PurchaseFailureReason reason) { return NameIn(kPurchaseFailures, reason); }

std::optional<InitializationFailureReason> InitializationFailureFromName(const std::string& name) {
    // Compares characters exactly: "AppNotKnown" gives its reason, "appnotknown" gives nullopt.
    for (const auto& [value, text] : kInitializationFailures)
        if (name == text) return value;
    return std::nullopt;
}

}  // namespace eng
