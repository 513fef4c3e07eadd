/*
 * Animates panels, count-up texts, a circular gauge, a swarm of coins and the dimming mask behind
 * panels. Simple motions are handed to tweens whose completion steps hide or restore the object;
 * motions made of many steps run as coroutines, which test their object again after a wait because
 * it may be gone by then. The coins are one cloned group, used again for later swarms. The mask is
 * a single shared image: a stack of layers records which panels want it, and it lies under the
 * topmost one.
 */
#include "game/presentation/AnimTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/Runtime.h"
#include "engine/anim/Tweening.h"
#include "engine/core/Instance.h"
#include "engine/core/IntegerMath.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundNames.h"

// Handed out by reference so that Awake and OnDestroy can assign to it.
eng::Ref<AnimTool>& AnimTool::instance() { return eng::InstanceOf<AnimTool>(); }

namespace {
using eng::Ease;
using eng::SceneObject;
using eng::Vec2;
namespace tween = eng::tween;

constexpr float kPopStartScale = 0.8f;
constexpr float kPopCloseScale = 0.2f;
constexpr float kMoveOpenSeconds = 0.5f;
constexpr float kMoveWorldDelay = 0.5f;
constexpr float kMoveWorldSeconds = 1;
constexpr float kMoveCloseSeconds = 0.3f;
constexpr float kMaskOpenSeconds = 0.5f;
constexpr float kMaskCloseSeconds = 0.2f;
constexpr float kLineMoveReach = 600;
constexpr float kLineMoveLinger = 1;
constexpr float kSwarmCallDelay = 2;
constexpr float kFramesPerSecond = 60;
// A coin's flight is planned at this many world units per second: 0.2 a frame.
constexpr float kCoinWorldUnitsPerSecond = 12;
constexpr float kCoinStagger = 0.1f;
constexpr float kCoinApproachSeconds = 0.4f;
constexpr int kCoinBendEvery = 5;
constexpr float kCoinStraightShare = 0.7f;

float Length(Vec2 v) { return std::hypot(v.x, v.y); }
// A zero vector stays zero instead of being divided by its length, which matters when a coin
// starts on its target or gets no side push.
Vec2 Normalised(Vec2 v) {
    const float length = Length(v);
    return length > 0 ? v / length : Vec2{};
}
float Sign(float value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

// A counting text: the words before its last word, and the number that word
// shows. The number follows the words as written ("WIN: " and 40 show "WIN: 40").
// Any digit grouping is dropped (only the digits count), and a last word
// without digits counts as 0.
struct CountingText {
    std::string prefix;
    std::int64_t value = 0;
};

// Gathers the digits and ignores other characters, so "1,250" gives 1250 and "-1,250" gives -1250.
// A minus sign counts only as the first character. No digits, or more than 64 bits can hold, gives
// 0.
std::int64_t ParseCount(std::string_view word) {
    const bool negative = !word.empty() && word.front() == '-';
    std::string digits;
    for (char c : word)
        if (c >= '0' && c <= '9') digits += c;
    std::int64_t value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{}) return 0;
    return negative ? -value : value;
}

// Splits at the last space before the last word, trailing spaces ignored: "TOTAL WIN 1,250 " gives
// the prefix "TOTAL WIN " and 1250. A lone number gets an empty prefix, even with spaces before
// it, and a blank text gives an empty prefix and 0.
CountingText SplitCountingText(const std::string& text) {
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos) return {};
    const std::size_t space = text.rfind(' ', end);
    const std::size_t wordStart = space == std::string::npos ? 0 : space + 1;
    // The words before the number keep the space that parts them from it.
    const bool words = text.find_first_not_of(' ') < wordStart;
    std::string prefix = words ? text.substr(0, wordStart) : "";
    return {prefix, ParseCount(std::string_view(text).substr(wordStart, end + 1 - wordStart))};
}

// An angle as read back from 0 up to 360 degrees.
float NormalisedDegrees(float degrees) {
    // fmod keeps the sign of its input, so -350 stays -350 here and becomes 10 on the next line.
    const float angle = std::fmod(degrees, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}
}  // namespace

void AnimTool::Awake() { instance() = this; }

void AnimTool::Start() {
    if (!mask) return;
    // The listener looks up maskCall at the moment of the click, so this one registration serves
    // whichever panel is on top.
    if (auto* button = mask->GetComponent<eng::Button>()) button->onClick.Add(*this, [this] { CloseMaskAction(); });
    // A panel opened before the first frame (the Christmas offer at the lobby's start) keeps its mask.
    if (maskLayers_.empty()) mask->gameObject().SetActive(false);
}

void AnimTool::OnDestroy() {
    // If another AnimTool has registered itself since, its entry must survive this one's
    // destruction.
    if (instance() == this) instance() = nullptr;
}

// ---- panels and slides

void AnimTool::MoveOpen(SceneObject& obj, Vec2 startLocalPos, Vec2 endLocalPos, Ease ease, std::function<void()> call,
                        bool isNeedPlayClip) {
    obj.SetActive(true);
    obj.SetLocalPosition(startLocalPos);
    tween::LocalMove(obj, endLocalPos, kMoveOpenSeconds)->SetEase(ease)->OnComplete(std::move(call));
    if (isNeedPlayClip) SoundManager::PlayIfRunning(sound::names::kPanelShow);
}

void AnimTool::MoveWorldOpen(SceneObject& obj, Vec2 startWordPos, Vec2 endWordPos, Ease ease,
                             std::function<void()> call, bool isNeedPlayClip) {
    // The object is already visible at its start position during the half-second delay; `call`
    // comes about 1.5 seconds after the opening.
    obj.SetActive(true);
    obj.SetWorldPosition(startWordPos);
    tween::Move(obj, endWordPos, kMoveWorldSeconds)
        ->SetEase(ease)
        ->SetDelay(kMoveWorldDelay)
        ->OnComplete(std::move(call));
    if (isNeedPlayClip) SoundManager::PlayIfRunning(sound::names::kPanelShow);
}

void AnimTool::MoveClose(SceneObject& obj, Vec2 endLocalPos, float delayTime) {
    // Read before the slide starts, so the hidden panel can be put back where it stood and does
    // not stay at the slide's end.
    const Vec2 home = obj.localPosition();
    tween::LocalMove(obj, endLocalPos, kMoveCloseSeconds)
        ->SetEase(Ease::InBack)
        ->SetDelay(delayTime)
        ->OnComplete([&obj, home] {
            obj.SetLocalPosition(home);
            obj.SetActive(false);
        });
}

void AnimTool::ScaleOpen(SceneObject& obj, float delayTime, bool isNeedPlayClip) {
    // A pop-out still running would hide the panel again as it ends.
    tween::KillTweensOf(obj);
    obj.SetActive(true);
    // With a delay the panel waits at scale 0, unseen, until the pop begins; without one it starts
    // at 0.8 so that it shows at once.
    obj.SetLocalScale(delayTime != 0 ? 0.0f : kPopStartScale);
    tween::Scale(obj, 1, kPopOpenSeconds)->SetEase(Ease::OutBack)->SetDelay(delayTime);
    if (isNeedPlayClip) SoundManager::PlayIfRunning(sound::names::kPanelShow);
}

void AnimTool::ScaleClose(SceneObject& obj, float delayTime) {
    tween::Scale(obj, kPopCloseScale, kPopCloseSeconds)
        ->SetEase(Ease::InBack)
        ->SetDelay(delayTime)
        ->OnComplete([&obj] {
            // Undoes the shrinking to 0.2, so the panel has its full size if it is next shown
            // without ScaleOpen.
            obj.SetLocalScale(1);
            obj.SetActive(false);
        });
}

// Three tweens overlap on one timeline: growth to 1.2 until 0.3 s, the turn from 0.8 to 1.5 s, and
// the return to scale 1 from 2 to 2.1 s. The 720 degrees are relative, two full turns, so the card
// ends facing as it began.
void AnimTool::WildRotate(SceneObject& trans) {
    tween::Scale(trans, 1.2f, 0.3f);
    tween::To<float>(
        trans, [&trans] { return trans.localRotationY(); }, [&trans](float d) { trans.SetLocalRotationY(d); }, 720,
        0.7f)
        ->SetRelative()
        ->SetDelay(0.8f);
    tween::Scale(trans, 1, 0.1f)->SetDelay(2);
}

void AnimTool::LineMove(SceneObject& transObj, Vec2 localPos, float time, float /*delayTime*/) {
    transObj.SetActive(true);
    // The line passes through localPos halfway: it starts 600 units to the left and ends 600 to
    // the right, then lingers for a second before it is hidden.
    transObj.SetLocalPosition(localPos - Vec2{kLineMoveReach, 0});
    tween::LocalMove(transObj, localPos + Vec2{kLineMoveReach, 0}, time)
        ->OnComplete(eng::WhileAlive(*this, [this, &transObj] { DelaySetUnVisible(transObj, kLineMoveLinger); }));
}

void AnimTool::DelaySetUnVisible(SceneObject& obj, float time) { StartCoroutine(HideLater(obj, time)); }

eng::Routine AnimTool::HideLater(eng::Ref<SceneObject> obj, float time) {
    co_await eng::WaitSeconds{time};
    if (obj) obj->SetActive(false);
}

// `call` must not be empty, since it is run untested; CoinCollect checks it before starting this.
eng::Routine AnimTool::CallLater(std::function<void()> call, float time) {
    co_await eng::WaitSeconds{time};
    call();
}

// ---- counting

void AnimTool::ChangeValue(eng::Text& text, std::int64_t endVal, int times, std::function<void()> call) {
    // One count per text: two running at once would write their numbers over each other. The
    // stopped count never reaches its own `call`, and the new one starts from the number shown at
    // that moment.
    if (auto running = countings_.find(&text); running != countings_.end()) StopCoroutine(running->second);
    // Entries of finished counts are dropped here, so the map does not go on growing with texts
    // that may no longer exist.
    std::erase_if(countings_, [](const auto& entry) { return !entry.second.running(); });
    countings_[&text] = StartCoroutine(Count(text, endVal, times, std::move(call)));
}

eng::Routine AnimTool::Count(eng::Ref<eng::Text> text, std::int64_t endVal, int times, std::function<void()> call) {
    const CountingText start = SplitCountingText(text->text());
    // Steps keep to a grid of singleTime from the start, so 25 steps take
    // 0.5 s at any frame rate of 50 or more.
    const double startedAt = eng::Time::time();
    for (int i = 0; i < times; ++i) {
        // A text destroyed midway ends the count without running `call`.
        if (!text) co_return;
        text->SetText(start.prefix + eng::NumberFormat::N0(eng::StepBetween(start.value, endVal, i, times)));
        // Measured from the start and not from the previous step, so one late frame does not push
        // back all later steps. The small tolerance below keeps a rounding error in the clock from
        // costing another frame.
        const double due = startedAt + static_cast<double>(singleTime) * (i + 1);
        co_await eng::WaitUntil{[due] { return eng::Time::time() + 1e-6 >= due; }};
    }
    if (!text) co_return;
    // Sets the exact end value whatever the last step showed. With `times` at 0 or less the loop
    // is skipped and this is the only change.
    text->SetText(start.prefix + eng::NumberFormat::N0(endVal));
    if (call) call();
}

// ---- gauge

void AnimTool::CircleFill(eng::Image& img, float endValue, float time, float startValue, float delayTime,
                          SceneObject* transArrow) {
    StartCoroutine(Fill(img, endValue, time, startValue, delayTime, transArrow));
}

eng::Routine AnimTool::Fill(eng::Ref<eng::Image> img, float endValue, float time, float startValue, float delayTime,
                            eng::Ref<SceneObject> arrow) {
    // A startValue of -1 means the gauge goes on from its present fill.
    if (startValue != -1) img->SetFillAmount(startValue);
    const float steps = time * kFramesPerSecond;
    const float from = img->fillAmount();
    // From 0.25 to 0.75 in 0.5 s makes 30 steps: the fill grows by 1/60 a step and the arrow turns
    // by -6 degrees, from -90 to -270. A time of 0 gives no steps, avoids the division and jumps
    // to the end value.
    const float fillStep = steps > 0 ? (endValue - from) / steps : 0;
    const float arrowStep = steps > 0 ? (endValue - from) * -360 / steps : 0;
    if (arrow) {
        arrow->SetActive(true);
        arrow->SetLocalRotation(from * -360);
    }
    if (delayTime > 0) co_await eng::WaitSeconds{delayTime};
    // `steps` can be fractional: 30.6 runs 31 times and overshoots slightly, which setting
    // endValue after the loop corrects.
    for (int i = 0; i < steps; ++i) {
        co_await eng::NextFixedTick{};
        if (!img) co_return;
        img->SetFillAmount(img->fillAmount() + fillStep);
        if (arrow) arrow->SetLocalRotation(arrow->localRotation() + arrowStep);
    }
    if (!img) co_return;
    img->SetFillAmount(endValue);
    if (!arrow) co_return;
    // Exactly on its end angle: a sum of steps may land a hair short of 0 and read as 359.99.
    arrow->SetLocalRotation(endValue * -360);
    // Hides the arrow on a full or empty gauge: an end value of 1 gives -360, read as 0, and 0.995
    // gives 1.8. Half full gives 180 and keeps it.
    if (NormalisedDegrees(arrow->localRotation()) < 2) arrow->SetActive(false);
}

// ---- coin swarm

void AnimTool::CoinCollect(Vec2 startPos, Vec2 endPos, int coinCount, std::function<void()> call, float randDis) {
    // A zero endPos stands for "no target given", so the world origin itself cannot be asked for.
    if (endPos == Vec2{}) endPos = CoinCounterPosition();
    // Must come before the count is clamped, as the first call fills listCoinTrans. A larger
    // coinCount is cut to the coins there are, a negative one to 0.
    ResetCoinAnim();
    const int n = std::clamp(coinCount, 0, static_cast<int>(listCoinTrans.size()));
    const float spread = randDis * kWorldUnit;
    for (int i = 0; i < n; ++i) {
        SceneObject* coin = listCoinTrans[static_cast<std::size_t>(i)].get();
        if (!coin) continue;
        coin->SetActive(true);
        const Vec2 scatter{eng::Random::Range(-spread, spread), eng::Random::Range(-spread / 2, spread / 2)};
        const Vec2 at = startPos + scatter;
        coin->SetWorldPosition(at);
        coin->SetLocalScale(1);
        CoinMove(*coin, at, endPos);
    }
    // Timed from the start of the swarm, not from the coins' landing, so it also runs when no coin
    // flies.
    if (call) StartCoroutine(CallLater(std::move(call), kSwarmCallDelay));
    SoundManager::PlayIfRunning(sound::names::kAnimCoin);
}

void AnimTool::ResetCoinAnim() {
    // The group is cloned on first use and again if it has since been destroyed; the list is then
    // refilled, since its old entries belong to the former group.
    if (!transCoinAnimParent) {
        if (!objCoinAnim) return;
        SceneObject& group = eng::Instantiate(*objCoinAnim);
        group.SetName("transCoinAnimParent");
        listCoinTrans.clear();
        for (const auto& coin : group.children()) {
            listCoinTrans.emplace_back(coin.get());
            coin->SetActive(false);
        }
        group.SetActive(true);
        transCoinAnimParent = group;
    }
    if (auto* canvas = eng::Runtime::current().scenes().FindObjectOfType<eng::Canvas>()) {
        // Done for each swarm because the canvas found may differ from last time. Scale and
        // position are reset afterwards, as they are relative to the new parent.
        transCoinAnimParent->SetParent(&canvas->gameObject());
        transCoinAnimParent->SetAsLastSibling();  // over everything else on that canvas
    }
    transCoinAnimParent->SetLocalScale(1);
    transCoinAnimParent->SetLocalPosition({});
}

// At a table the lobby's counter is hidden: coins land on the credits the player is looking at.
Vec2 AnimTool::CoinCounterPosition() const {
    // The first credits object active in the scene wins, then the coin counter, whether active or
    // not. Either one gives its parent's position if it has a parent; with neither found the
    // result is zero.
    const eng::SceneManager& scenes = eng::Runtime::current().scenes();
    for (SceneObject* credits : eng::ObjectPath(kTableCreditsName).FindAll(scenes))
        if (credits->activeInHierarchy()) return (credits->parent() ? credits->parent() : credits)->worldPosition();
    const SceneObject* counter = eng::ObjectPath(kCoinCounterName).FindFirst(scenes);
    if (!counter) return {};
    return (counter->parent() ? counter->parent() : counter)->worldPosition();
}

void AnimTool::CoinMove(SceneObject& transCoin, Vec2 startPos, Vec2 endPos) {
    StartCoroutine(Fly(transCoin, startPos, endPos));
}

eng::Routine AnimTool::Fly(eng::Ref<SceneObject> coin, Vec2 start, Vec2 end) {
    tween::ShakeScale(*coin, eng::Random::Range(0.1f, 0.8f), 0.8f, 10);
    // Coins leave one after another by their place in the group: the first at once, the eighth
    // after 0.7 s.
    co_await eng::WaitSeconds{static_cast<float>(coin->siblingIndex()) * kCoinStagger};
    if (!coin) co_return;

    const Vec2 toEnd = end - start;
    // Frames for the whole way at the planned speed: 6 world units take half a second, 30 frames,
    // of which the loop below flies about 21.
    const float plannedFrames = Length(toEnd) / kWorldUnit * kFramesPerSecond / kCoinWorldUnitsPerSecond;
    const float speed = kCoinWorldUnitsPerSecond / kFramesPerSecond * kWorldUnit * eng::Random::Range(0.9f, 1.1f);
    const Vec2 ahead = Normalised(toEnd);
    const bool pushSideways = eng::Random::Range(0, 100) > 50;
    const float push = eng::Random::Range(-1.0f, 1.0f);
    // Normalising this later leaves just the sign of `push`, so the push is a full unit along one
    // axis, or nothing where the coin has no way to go on that axis.
    const Vec2 side = pushSideways ? Vec2{-Sign(ahead.x) * push, 0} : Vec2{0, -Sign(ahead.y) * push};
    // For a way ahead of (0.6, 0.8) and a side of (-1, 0) the coin sets off along (-0.45, 0.89);
    // the first bend already turns it to about (0.09, 1.0).
    Vec2 heading = Normalised(ahead + Normalised(side));

    for (int i = 0; i < kCoinStraightShare * plannedFrames; ++i) {
        co_await eng::EndOfFrame{};
        if (!coin) co_return;
        // Every fifth frame the path bends back towards the counter.
        if (i % kCoinBendEvery == 0) heading = Normalised(heading + ahead);
        coin->SetWorldPosition(coin->worldPosition() + heading * speed);
    }
    SceneObject& flying = *coin;
    // Closes whatever gap is left in a fixed time, so the coin lands exactly on `end` despite its
    // random speed and curved path. Hiding it makes it ready for the next swarm.
    tween::Move(flying, end, kCoinApproachSeconds)->SetEase(Ease::InSine)->OnComplete([&flying] {
        flying.SetActive(false);
    });
}

// ---- dimming mask

void AnimTool::ShowMask(bool isTrue, SceneObject* parent, std::function<void()> call) {
    // The mask helpers below use the mask without testing it and rely on this check.
    if (!mask) return;
    if (isTrue)
        OpenMask(parent ? *parent : gameObject(), std::move(call));
    else
        CloseLayer(parent);
}

void AnimTool::OpenMask(SceneObject& parent, std::function<void()> call) {
    // A panel opened again is moved to the top with its new call and not listed twice: A, B
    // becomes B, A.
    std::erase_if(maskLayers_, [&parent](const MaskLayer& layer) { return layer.panel.get() == &parent; });
    maskLayers_.push_back({eng::Ref<SceneObject>(&parent), std::move(call)});
    // Comes before the mask is laid, because a closing fade ends by hiding the mask; in the other
    // order it could hide the mask just opened.
    tween::CompleteTweensOf(*mask);
    LayMaskUnder(maskLayers_.back());
    tween::Fade(*mask, kMaskAlpha, kMaskOpenSeconds);
}

void AnimTool::LayMaskUnder(const MaskLayer& layer) {
    SceneObject& object = mask->gameObject();
    object.SetActive(true);
    // Clicks now go to this layer's panel; the layers beneath keep their own calls for when they
    // are on top again.
    maskCall = layer.call;
    object.SetParent(layer.panel.get());
    object.SetSiblingIndex(0);  // beneath the panel's own content
    object.SetLocalPosition({});
}

void AnimTool::CloseLayer(const SceneObject* parent) {
    // A named panel is taken out wherever it lies in the stack; without a name the topmost layer
    // goes.
    if (parent)
        std::erase_if(maskLayers_, [parent](const MaskLayer& layer) { return layer.panel.get() == parent; });
    else if (!maskLayers_.empty())
        maskLayers_.pop_back();
    // Done before the next layer is chosen, or the mask could be laid under a panel nobody sees.
    DropHiddenLayers();
    if (maskLayers_.empty()) return CloseMask();
    // The panel beneath keeps its dimming: the mask moves under it, already dark.
    tween::KillTweensOf(*mask);
    LayMaskUnder(maskLayers_.back());
    tween::Fade(*mask, kMaskAlpha, kMaskOpenSeconds);
}

// A panel hidden some other way (a purchase closing every popup) no longer lies over the mask.
void AnimTool::DropHiddenLayers() {
    // Asks just for the panel's own switch: one hidden through its parent keeps its layer, though
    // IsMaskOpen reports the mask as not open meanwhile.
    std::erase_if(maskLayers_, [](const MaskLayer& layer) { return !layer.panel || !layer.panel->activeSelf(); });
}

bool AnimTool::IsMaskOpen() const {
    return !maskLayers_.empty() && maskLayers_.back().panel && maskLayers_.back().panel->activeInHierarchy();
}

void AnimTool::CloseMask() {
    // A fade-in still running would leave the hidden mask dark for the next opening.
    tween::KillTweensOf(*mask);
    eng::Image& image = *mask;
    // The mask stays active while it fades and is switched off at the end, so it does not vanish
    // abruptly.
    tween::Fade(image, 0, kMaskCloseSeconds)->OnComplete([&image] { image.gameObject().SetActive(false); });
}

void AnimTool::CloseMaskAction() {
    // A panel opened without a call ignores clicks on the mask.
    if (maskCall) maskCall();
}
