/*
 * Writes the pack's current price into its own text at every enabling.
 */
#include "game/store/PriceTag.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/store/PriceLabel.h"

void PriceTag::OnEnable() {
    if (auto* text = GetComponent<eng::Text>()) text->SetText(PriceLabel(pack));
}
