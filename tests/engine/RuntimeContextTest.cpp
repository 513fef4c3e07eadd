/*
 * Checks that engine-wide registries belong to a context, so that one run cannot leak into the
 * next. Static calls such as Settings::Store() act on the current context, the newest one still
 * alive. Leaving a scope therefore brings back the context below it, and the registries of the one
 * that goes are destroyed newest first.
 */
#include "engine/core/RuntimeContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/TextureStore.h"
#include "engine/services/DevMode.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/StateReport.h"

namespace {

using eng::RuntimeContext;

// What a run leaves in the registries: a key down, developer mode, a log line,
// a settings store, a state reader and a texture.
void LeaveTraces() {
    eng::Input::PressKey(eng::Key::D);
    eng::DevMode::Set(true);
    eng::Log::Info("from the run");
    eng::Settings::Store().SetInt("coins", 7);
    eng::StateReport::Register("leftOver", [] { return std::string("x"); }).Reset();
    eng::TextureStore::Get().Add(eng::Bitmap(1, 1));
}

// True only if all five traces are absent. Texture ids start at 1 in a new store, so Find(1) finds
// the first texture added.
bool Untouched() {
    return !eng::Input::GetKeyDown(eng::Key::D) && !eng::DevMode::enabled() && eng::Log::Pending().empty() &&
           eng::Settings::Store().GetInt("coins", 0) == 0 && eng::TextureStore::Get().Find(1) == nullptr;
}

TEST(RuntimeContext, EachRuntimeStartsFromTheDefaultsAndLeavesNothingBehind) {
    RuntimeContext outer;
    {
        eng::Runtime first;
        LeaveTraces();
        EXPECT_FALSE(Untouched());
    }
    // With the first runtime gone, this reads the outer context, which must not have received any
    // of the traces.
    EXPECT_TRUE(Untouched());
    eng::Runtime second;
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(&RuntimeContext::Current(), &second.context());
}

TEST(RuntimeContext, ANewerContextStaysCurrentWhenAnOlderOneGoesFirst) {
    RuntimeContext outer;
    auto older = std::make_unique<RuntimeContext>();
    auto newer = std::make_unique<RuntimeContext>();
    older.reset();
    // Removing the older context must not disturb the current one; when the newer goes too, the
    // fallback has to skip the one already gone.
    EXPECT_EQ(&RuntimeContext::Current(), newer.get());
    newer.reset();
    EXPECT_EQ(&RuntimeContext::Current(), &outer);
}

// A registry that, going, reaches for one made before it and notes which
// context was current then.
struct ReachesBackAsItGoes {
    std::vector<std::string>* events = nullptr;
    const RuntimeContext** currentWhileGoing = nullptr;
    ~ReachesBackAsItGoes() {
        // Get() creates the registry with null pointers, so the destructor reports only after a
        // test has filled them in.
        if (!events) return;
        *currentWhileGoing = &RuntimeContext::Current();
        events->push_back(eng::TextureStore::Get().Find(1) ? "textures still there" : "textures gone");
        eng::TextureStore::Get().Remove(1);
    }
};

TEST(RuntimeContext, RegistriesGoNewestFirstWhileTheirContextIsStillCurrent) {
    RuntimeContext outer;
    std::vector<std::string> events;
    const RuntimeContext* currentWhileGoing = nullptr;
    const RuntimeContext* going = nullptr;
    {
        RuntimeContext context;
        going = &context;
        // The texture store has to be created before the late registry: going newest first, it is
        // then still there when the late one's destructor asks for it.
        eng::TextureStore::Get().Add(eng::Bitmap(1, 1));
        ReachesBackAsItGoes& late = context.Get<ReachesBackAsItGoes>();
        late.events = &events;
        late.currentWhileGoing = &currentWhileGoing;
    }
    EXPECT_EQ(events, std::vector<std::string>{"textures still there"});
    // Compares addresses only; the context is gone by now and neither pointer may be followed.
    EXPECT_EQ(currentWhileGoing, going);
    EXPECT_EQ(&RuntimeContext::Current(), &outer);
}

}  // namespace
