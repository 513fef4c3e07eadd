#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The shared animation service: panels popping in and out, slides, the wild
// card's spin, a circular gauge, the coin swarm flying to the coin counter,
// texts counting to an amount, and the dimming mask behind modal panels
// whose tap closes them. Positions are canvas units (y up); "world units"
// of distances and speeds are kWorldUnit canvas units each.
class AnimTool : public eng::Component {
public:
    static constexpr float kWorldUnit = 100;
    static constexpr float kPopOpenSeconds = 0.5f;
    static constexpr float kPopCloseSeconds = 0.3f;
    static constexpr float kMaskAlpha = 0.8f;
    // The coin counter a swarm with no end position lands on (its parent, to be exact).
    static constexpr const char* kCoinCounterName = "txtTotalCoins";
    // The shown table's credits, which take the coins instead while a table is open.
    static constexpr const char* kTableCreditsName = "txtCredits";

    static eng::Ref<AnimTool>& instance();

    eng::Ref<eng::SceneObject> transCoinAnimParent;
    std::vector<eng::Ref<eng::SceneObject>> listCoinTrans;
    eng::Ref<eng::SceneObject> objCoinAnim;
    float singleTime = 0.02f;
    eng::Ref<eng::Image> mask;  // with a Button on its object
    std::function<void()> maskCall;

    void MoveOpen(eng::SceneObject& obj, eng::Vec2 startLocalPos, eng::Vec2 endLocalPos, eng::Ease ease,
                  std::function<void()> call = {}, bool isNeedPlayClip = false);
    void MoveWorldOpen(eng::SceneObject& obj, eng::Vec2 startWordPos, eng::Vec2 endWordPos, eng::Ease ease,
                       std::function<void()> call = {}, bool isNeedPlayClip = false);
    void MoveClose(eng::SceneObject& obj, eng::Vec2 endLocalPos, float delayTime);
    void ScaleOpen(eng::SceneObject& obj, float delayTime, bool isNeedPlayClip);
    void ScaleClose(eng::SceneObject& obj, float delayTime);
    void WildRotate(eng::SceneObject& trans);
    // startValue -1 keeps the current fill; transArrow may be null.
    void CircleFill(eng::Image& img, float endValue, float time, float startValue = -1, float delayTime = 0,
                    eng::SceneObject* transArrow = nullptr);
    // World positions; an endPos of (0, 0) lands on the coin counter (at a table, on its
    // credits); randDis in world units.
    void CoinCollect(eng::Vec2 startPos, eng::Vec2 endPos, int coinCount, std::function<void()> call,
                     float randDis);
    void CoinMove(eng::SceneObject& transCoin, eng::Vec2 startPos, eng::Vec2 endPos);
    void ResetCoinAnim();
    // delayTime is ignored: the sweep starts at once.
    void LineMove(eng::SceneObject& transObj, eng::Vec2 localPos, float time, float delayTime);
    void DelaySetUnVisible(eng::SceneObject& obj, float time);
    // Counts the number that ends the text to endVal in `times` steps of
    // singleTime, replacing a count running on the same text; with no steps
    // it shows endVal at once.
    void ChangeValue(eng::Text& text, std::int64_t endVal, int times, std::function<void()> call = {});
    // Panels stack: each opening lays the mask under its panel, and each
    // closing hands it back to the panel beneath, with that panel's tap action.
    // Opening: parent null lays it under this tool's own object. Closing:
    // parent names the panel that closes; null closes the topmost.
    void ShowMask(bool isTrue, eng::SceneObject* parent = nullptr, std::function<void()> call = {});
    void CloseMaskAction();
    // A panel lies over the mask: opened and not yet closing.
    bool IsMaskOpen() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct MaskLayer {
        eng::Ref<eng::SceneObject> panel;
        std::function<void()> call;
    };
    void OpenMask(eng::SceneObject& parent, std::function<void()> call);
    void CloseLayer(const eng::SceneObject* parent);
    void DropHiddenLayers();
    void LayMaskUnder(const MaskLayer& layer);
    void CloseMask();
    eng::Vec2 CoinCounterPosition() const;
    eng::Routine HideLater(eng::Ref<eng::SceneObject> obj, float time);
    eng::Routine CallLater(std::function<void()> call, float time);
    eng::Routine Count(eng::Ref<eng::Text> text, std::int64_t endVal, int times, std::function<void()> call);
    eng::Routine Fill(eng::Ref<eng::Image> img, float endValue, float time, float startValue, float delayTime,
                      eng::Ref<eng::SceneObject> arrow);
    eng::Routine Fly(eng::Ref<eng::SceneObject> coin, eng::Vec2 start, eng::Vec2 end);

    // The counting sequence running on each text, so a new count replaces it.
    std::map<const eng::Text*, eng::RoutineHandle> countings_;
    // The panels over the mask, the topmost last.
    std::vector<MaskLayer> maskLayers_;
};
