#pragma once
#include <array>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/cards/MyDelegate.h"
#include "game/store/LobbyPanel.h"
#include "game/store/ProductId.h"

namespace eng {
class Text;
}

// The coin store: six coin packs, and the rewarded-video offer that every
// closing of the store brings up (with the Christmas offer in its season).
// The offer is a panel like the others; while no video is ready it says so
// in place of its watch control. At creation the store finds its parts by
// name: the offer "objVideoPanel" beside it with its "txtVideoReward",
// "btnWatchVideo" and "txtNoVideo", and each pack's "btnBuyCoin<n>/.../txtPrice".
class UIShopPanel : public LobbyPanel {
public:
    static constexpr std::array<ProductId, 6> kPacks{ProductId::kp_coin1, ProductId::kp_coin2, ProductId::kp_coin3,
                                                     ProductId::kp_coin4, ProductId::kp_coin5, ProductId::kp_coin6};

    static constexpr const char* kNoVideo = "NO VIDEO RIGHT NOW, TRY AGAIN LATER";

    static eng::Ref<UIShopPanel>& instance();
    eng::Ref<eng::SceneObject> objVideoPanel;
    eng::Ref<eng::Text> txtVideoReward;
    eng::Ref<eng::SceneObject> btnWatchVideo;
    eng::Ref<eng::SceneObject> txtNoVideo;
    // The price of each pack of kPacks, in order.
    std::array<eng::Ref<eng::Text>, 6> txtPrices;
    // Raised as the store closes, before the video offer opens: the lobby brings up
    // the Christmas offer in its season.
    MyDelegate<> del_onClosed;

    void OnBtnBuyCoin1();
    void OnBtnBuyCoin2();
    void OnBtnBuyCoin3();
    void OnBtnBuyCoin4();
    void OnBtnBuyCoin5();
    void OnBtnBuyCoin6();
    void ShowPanel(bool isTrue) override;
    void ClosePanel();
    void ShowVideoPanel(bool isTrue);
    void OnBtnWatchVideo();
    // The watch control while a video is ready, the apology otherwise.
    void ShowVideoReadiness();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
