#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/store/ProductId.h"

// A pack's price as the purchase service tells it, or "BUY" before the service has answered.
std::string PriceLabel(ProductId id);

// The "txtPrice" inside each of the panel's buttons "<prefix>1", "<prefix>2", ...
template <std::size_t N>
std::array<eng::Ref<eng::Text>, N> FindPriceLabels(const eng::SceneObject& panel, const std::string& prefix) {
    std::array<eng::Ref<eng::Text>, N> labels;
    for (std::size_t i = 0; i < N; ++i)
        if (eng::SceneObject* button = panel.Find(prefix + std::to_string(i + 1)))
            if (eng::SceneObject* price = button->FindDeep("txtPrice")) labels[i] = price->GetComponent<eng::Text>();
    return labels;
}

template <std::size_t N>
void ShowPrices(const std::array<ProductId, N>& packs, const std::array<eng::Ref<eng::Text>, N>& labels) {
    for (std::size_t i = 0; i < N; ++i)
        if (labels[i]) labels[i]->SetText(PriceLabel(packs[i]));
}
