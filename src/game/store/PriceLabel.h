#pragma once
#include <string>

#include "game/store/ProductId.h"

// A pack's price as the purchase service tells it, or "BUY" before the service has answered.
std::string PriceLabel(ProductId id);
