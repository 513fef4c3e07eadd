#include "engine/core/RuntimeContext.h"

#include <atomic>

namespace eng {
namespace {
RuntimeContext* g_current = nullptr;
}  // namespace

RuntimeContext::RuntimeContext() : previous_(g_current), pushed_(true) { g_current = this; }

RuntimeContext::RuntimeContext(ProcessTag) {}

RuntimeContext::~RuntimeContext() {
    RuntimeContext* const current = g_current;
    g_current = this;
    // Newest first: a registry made later may use an older one as it goes
    // (a font's atlas frees its texture). One that is asked for again while
    // going is made afresh and goes too.
    while (!madeInOrder_.empty()) {
        const std::size_t id = madeInOrder_.back();
        madeInOrder_.pop_back();
        std::unique_ptr<SlotBase> going = std::move(slots_[id]);
        going.reset();
    }
    g_current = current;
    if (pushed_) Unlink();
}

// Out of the chain of current contexts, even when a newer one still lives.
void RuntimeContext::Unlink() {
    if (g_current == this) {
        g_current = previous_;
        return;
    }
    for (RuntimeContext* c = g_current; c; c = c->previous_)
        if (c->previous_ == this) {
            c->previous_ = previous_;
            return;
        }
}

RuntimeContext& RuntimeContext::Current() {
    if (g_current) return *g_current;
    // Never destroyed: a log line or a texture freed at exit still finds it.
    static RuntimeContext* const process = new RuntimeContext(ProcessTag{});
    return *process;
}

std::size_t RuntimeContext::NextTypeId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace eng
