/*
 * Runs coroutines as timed sequences spread over the phases of a frame. Start wraps a routine in a
 * heap-held state and runs it up to its first wait; the awaitable parks the innermost coroutine in
 * that state, stamped with the clock, and the matching phase method resumes it when due. Nested
 * routines share the root's state, whose leaf is the coroutine to resume next. Stopped and
 * finished states stay listed until a phase method ends with Sweep.
 */
#include "engine/anim/Routine.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A nested routine passes control straight back to the one awaiting it. Only a root, which has
    // no continuation, marks the state finished, and it stays suspended so that its frame can be
    // destroyed later.
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& p = handle_.promise();
    // Borrowing the parent's state puts the child's waits where the scheduler looks for them.
    // Returning the child's handle below starts it at once, within the same frame.
    p.state = parent.promise().state;
    p.continuation = parent;
    if (p.state) {
        p.state->leaf = handle_;
        p.state->wait = WaitKind::None;
    }
    return handle_;
}

namespace {
RuntimeClock Now() { return Runtime::current().clock(); }

void Park(Routine::Handle h, WaitKind kind) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    // The time of the request is kept so that a phase can tell a wait made during itself from an
    // older one.
    const RuntimeClock c = Now();
    s->leaf = h;
    s->wait = kind;
    s->requestedFrame = c.frame;
    s->requestedTick = c.fixedTick;
    s->requestedAtEndOfFrame = c.inEndOfFrame;
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Park(h, unscaled ? WaitKind::SecondsUnscaled : WaitKind::Seconds);
    if (RoutineState* s = h.promise().state) {
        const RuntimeClock c = Now();
        // At scaledTime 2.0 a wait of 0.5 is due at 2.5, measured on the same clock that
        // ResumeFrame compares it with.
        s->resumeAt = (unscaled ? c.unscaledTime : c.scaledTime) + seconds;
    }
}
void NextFrame::await_suspend(Routine::Handle h) const noexcept { Park(h, WaitKind::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { Park(h, WaitKind::EndOfFrame); }
void NextFixedTick::await_suspend(Routine::Handle h) const noexcept { Park(h, WaitKind::FixedTick); }
void WaitUntil::await_suspend(Routine::Handle h) const {
    Park(h, WaitKind::Until);
    if (RoutineState* s = h.promise().state) s->until = condition;
}

// Ids start at 1, so a default handle's 0 is answered without asking the runtime.
bool RoutineHandle::running() const { return id_ && Runtime::current().routines().IsRunning(id_); }

RoutineScheduler::~RoutineScheduler() { states_.clear(); }

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    if (!routine.handle_) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = &owner;
    state->root = std::move(routine);
    state->root.handle_.promise().state = state.get();
    state->leaf = state->root.handle_;
    // The state lives behind a unique_ptr, so this reference stays valid when the body starts more
    // routines and states_ reallocates.
    RoutineState& s = *state;
    states_.push_back(std::move(state));
    const std::uint64_t id = s.id;
    Resume(s);  // runs at once up to its first wait
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(RoutineState& s) {
    if (s.stopped || s.finished) return;
    // Reset before resuming, because the body's next wait fills in these same fields.
    s.wait = WaitKind::None;
    s.until = nullptr;
    s.leaf.resume();
}

// Marking instead of erasing keeps the indexes of a resume loop in progress valid. A routine that
// stops itself still runs on to its next wait, then is not resumed.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (auto& s : states_)
        if (s->id == handle.id()) s->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& s : states_)
        if (s->owner == &owner) s->stopped = true;
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    return std::any_of(states_.begin(), states_.end(),
                       [id](auto& s) { return s->id == id && !s->stopped && !s->finished; });
}

void RoutineScheduler::ResumeFixedTick(std::int64_t tick) {
    // Resumed bodies may append routines; the count taken here leaves those for a later pass, and
    // indexing survives the reallocation.
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        // A wait made in tick 7 is met in tick 8 at the earliest.
        if (s.wait == WaitKind::FixedTick && tick > s.requestedTick) Resume(s);
    }
    Sweep();
}

void RoutineScheduler::ResumeFrame(std::int64_t frame, double scaledTime, double unscaledTime) {
    // Half a microsecond of slack so that 30 frames of 1/60 s make 0.5 s.
    constexpr double kSlack = 5e-7;
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        // Even a wait of 0 seconds lasts until the next frame: requested in frame 10, it resumes
        // in frame 11.
        if (s.stopped || s.finished || frame <= s.requestedFrame) continue;
        bool due = false;
        switch (s.wait) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::Seconds: due = scaledTime + kSlack >= s.resumeAt; break;
            case WaitKind::SecondsUnscaled: due = unscaledTime + kSlack >= s.resumeAt; break;
            case WaitKind::Until: due = s.until && s.until(); break;
            default: break;
        }
        if (due) Resume(s);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame(std::int64_t frame) {
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        if (s.wait != WaitKind::EndOfFrame) continue;
        // A wait made earlier in frame N ends at the end of N; one made during that end-of-frame
        // phase holds until N + 1.
        if (frame > s.requestedFrame || !s.requestedAtEndOfFrame) Resume(s);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Frames are freed only here, never while one of them is running.
    std::vector<std::unique_ptr<RoutineState>> dead;
    for (auto& s : states_)
        if (s->stopped || s->finished) dead.push_back(std::move(s));
    // The list is tidied before the frames are destroyed, so destructors of coroutine locals that
    // call the scheduler find no null entries.
    std::erase(states_, nullptr);
    dead.clear();
}

}  // namespace eng
