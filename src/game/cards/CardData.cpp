/*
 * Builds a card's fixed fields from its rank and suit number; _10 becomes the printed name 10.
 */
#include "game/cards/CardData.h"

#include "game/machines/MachineCtrl.h"
#include "game/cards/MyExtension.h"

namespace {

eng::SpritePtr SuitPicture(int typeOf4) {
    const MachineCtrl* ctrl = MachineCtrl::instance().get();
    // Negative suits are refused before the cast below, which would make -1 a huge index.
    if (!ctrl || typeOf4 < 0 || typeOf4 >= static_cast<int>(ctrl->listCardTypeOf4.size())) return nullptr;
    return ctrl->listCardTypeOf4[static_cast<std::size_t>(typeOf4)];
}

}  // namespace

CardData::CardData(CardType type, int typeOf4)
    : cardType(type),
      cardName(MyExtension::ReplaceAll(std::string(EnumName(type)), "_", "")),
      cardTypeOf4(typeOf4),
      sprTypeOf4(SuitPicture(typeOf4)) {}
