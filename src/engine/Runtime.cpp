/*
 * Drives a run frame by frame: clocks, fixed ticks, component updates, routines, tweens, drawing,
 * and finally the removal of what was destroyed. Components are gathered from the live scenes into
 * one list, which the update loops walk. Destroying something only marks and queues it, so the raw
 * pointers in that list hold until the end of the frame. Time and other callers reach the active
 * instance through a global that the constructor sets and the destructor restores.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {
namespace {
// Runtimes nest: a new one remembers the one before it in previous_ and puts it back when it goes.
// They must therefore be destroyed in the reverse order of their creation.
Runtime* g_current = nullptr;
// More fixed ticks than this in one frame are dropped, so a stall does not snowball.
constexpr int kMaxFixedTicksPerFrame = 8;

// Gathers parents before their children. An inactive object ends the walk there, so nothing below
// it is updated.
void CollectFrom(SceneObject& o, std::vector<Component*>& out) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
        if (c->enabled() && !c->destroyRequested()) out.push_back(c.get());
    for (std::size_t i = 0; i < o.childCount(); ++i) CollectFrom(*o.child(i), out);
}
}  // namespace

Runtime::Runtime() : previous_(g_current) { g_current = this; }

Runtime::~Runtime() {
    // Scenes go first, while the scheduler and tweens their components use still exist.
    scenes_.UnloadAll();
    tweens_.Clear();
    g_current = previous_;
}

Runtime& Runtime::current() {
    assert(g_current && "no Runtime");
    return *g_current;
}
// Lets a caller find out whether current() may be used, since that requires a Runtime.
bool Runtime::exists() { return g_current != nullptr; }

void Runtime::SetOutputSize(int width, int height) {
    drawList_.width = width;
    drawList_.height = height;
}

void Runtime::AddSystem(std::unique_ptr<FrameSystem> system) { systems_.push_back(std::move(system)); }

void Runtime::RunFrame(double unscaledDelta) {
    clock_.frame += 1;
    unscaledDeltaTime_ = static_cast<float>(unscaledDelta);
    // With a time scale of 0.5, a frame of 0.02 s advances scaled time by 0.01 s and unscaled time
    // by 0.02 s. At scale 0 the fixed ticks stop too, as they are fed scaled time.
    deltaTime_ = static_cast<float>(unscaledDelta * timeScale_);
    clock_.unscaledTime += unscaledDelta;
    clock_.scaledTime += unscaledDelta * timeScale_;

    for (auto& s : systems_) s->BeforeUpdate();
    RunFixedTicks(unscaledDelta * timeScale_);

    // Gathered anew because the fixed ticks use the same list and may have created, disabled or
    // destroyed components.
    CollectBehaviours();
    RunStarts();
    // The state is checked again just before the call, since an earlier Update in this loop may
    // have disabled or destroyed a later component.
    for (Component* c : behaviours_)
        if (!c->destroyRequested() && c->isActiveAndEnabled()) c->Update();
    routines_.ResumeFrame(clock_.frame, clock_.scaledTime, clock_.unscaledTime);
    // Walks the list made before Update, so a component created during this frame waits for the
    // next gathering.
    for (Component* c : behaviours_)
        if (!c->destroyRequested() && c->isActiveAndEnabled()) c->LateUpdate();

    tweens_.Update(deltaTime_, unscaledDeltaTime_);
    // The flag is up just while the end-of-frame routines resume, so code they call can tell this
    // phase from the rest of the frame.
    clock_.inEndOfFrame = true;
    routines_.ResumeEndOfFrame(clock_.frame);
    clock_.inEndOfFrame = false;
    // Before the draw: a step may grow a glyph atlas, which moves the uvs of
    // every text, and the frame must be drawn against the textures it is shown with.
    scenes_.StepBackgroundLoad();

    for (auto& s : systems_) s->BeforeDraw();
    drawList_.Clear();
    for (auto& s : systems_) s->Draw(drawList_);

    // Removal waits until updating and drawing are done with the pointers. The second pass, after
    // the load, takes what was queued while the scenes changed.
    ApplyDestroys();
    scenes_.ApplyPendingLoad();
    ApplyDestroys();
    Input::BeginFrame();
}

// Time too short for a tick is carried over: with steps of 0.02 s, a frame of 0.05 s runs two
// ticks and leaves 0.01 s for the next frame.
void Runtime::RunFixedTicks(double scaledDelta) {
    fixedAccumulator_ += scaledDelta;
    int ticks = 0;
    // A hair of slack keeps 0.02 s steps from drifting a tick late on float sums.
    while (fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime && ticks < kMaxFixedTicksPerFrame) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        ++ticks;
        clock_.fixedTick += 1;
        inFixedTick_ = true;
        // Repeated for each tick, so something created in one tick can start and take part in the
        // next.
        CollectBehaviours();
        RunStarts();
        for (Component* c : behaviours_)
            if (!c->destroyRequested() && c->isActiveAndEnabled()) c->FixedUpdate();
        routines_.ResumeFixedTick(clock_.fixedTick);
        inFixedTick_ = false;
    }
    // At the limit the remainder is dropped: a scaled second in one frame runs 8 ticks, 0.16 s,
    // and forgets the other 0.84 s.
    if (ticks == kMaxFixedTicksPerFrame) fixedAccumulator_ = 0;
}

void Runtime::CollectBehaviours() {
    behaviours_.clear();
    for (Scene* s : scenes_.liveScenes())
        for (std::size_t i = 0; i < s->roots().size(); ++i) CollectFrom(*s->roots()[i], behaviours_);
}

// Runs over the whole list before the update loop begins, so the components gathered with it have
// started before the first of them is updated.
void Runtime::RunStarts() {
    for (Component* c : behaviours_)
        if (!c->started_ && !c->destroyRequested() && c->isActiveAndEnabled()) {
            // Set before the call, so Start is not run again if it leads back here or throws.
            c->started_ = true;
            c->Start();
        }
}

void Runtime::QueueDestroy(SceneObject& object) {
    // A second request for the same object is ignored. The mark takes effect at once, while the
    // object itself stays until ApplyDestroys.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyObjects_.emplace_back(&object);
}

void Runtime::QueueDestroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    destroyComponents_.emplace_back(&component);
}

void Runtime::ApplyDestroys() {
    // The callbacks below may queue more destroys, so this repeats until both queues are empty.
    // Each queue is moved out before it is walked, so new requests do not disturb the loop.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        // A reference whose component is already gone gives null and is skipped, as when its
        // object was freed earlier.
        for (auto& ref : components)
            if (Component* c = ref.get()) {
                c->RunDisable();
                // A component that was not awoken gets no OnDestroy, which keeps the two calls
                // paired.
                if (c->awoken_) c->OnDestroy();
                SceneObject& owner = c->gameObject();
                auto& list = owner.components_;
                for (std::size_t i = 0; i < list.size(); ++i)
                    if (list[i].get() == c) {
                        list.erase(list.begin() + static_cast<long>(i));
                        // The cloners run parallel to the components, so the same index must leave
                        // both lists; otherwise later components would be matched with the wrong
                        // cloner.
                        owner.cloners_.erase(owner.cloners_.begin() + static_cast<long>(i));
                        break;
                    }
            }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.get()) {
                // The subtree is switched off first, then its components are destroyed, and the
                // object is detached last because that frees it.
                o->PropagateActive(false);
                o->DestroyComponents();
                o->DetachFromParent();  // the returned owner frees it here
            }
    }
}

// ---- Time

float Time::deltaTime() { return Runtime::current().deltaTime(); }
// Like its neighbours, this reads the current Runtime, so one must exist and a nested one supplies
// its own time.
float Time::unscaledDeltaTime() { return Runtime::current().unscaledDeltaTime(); }
double Time::time() { return Runtime::current().clock().scaledTime; }
std::int64_t Time::frameCount() { return Runtime::current().clock().frame; }
float Time::timeScale() { return Runtime::current().timeScale(); }
void Time::SetTimeScale(float scale) { Runtime::current().SetTimeScale(scale); }

}  // namespace eng
