#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/poker/WinType.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class Win;

// One row of the multi-hand tally: a colour swatch, how many hands made
// the win, its name and what one such hand pays.
class MultiPlayResult : public eng::Component {
public:
    WinType winType = WinType::NONE;
    eng::Ref<eng::Image> imgResult;
    eng::Ref<eng::Text> txtWinNum;
    eng::Ref<eng::Text> txtWinType;
    eng::Ref<eng::Text> txtWinCoin;

    void SetResult(const Win& win, int num);
};
