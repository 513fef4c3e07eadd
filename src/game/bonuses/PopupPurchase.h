#pragma once
#include <string>

// Where a promotion popup's purchase control hands its coin pack to the store.
class PopupPurchase {
public:
    // productId is the store identifier of a coin pack ("kp_coin4").
    static void Buy(const std::string& productId);
};
