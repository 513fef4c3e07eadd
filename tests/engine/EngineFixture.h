#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/Runtime.h"

// A Runtime of its own with a live scene, stepped in frames of exactly 1/60 s.
// Derive a test fixture from EngineFixture, or from
// BasicEngineFixture<::testing::TestWithParam<P>> for a table of cases.
// The scenes are unloaded in TearDown, so the last OnDisable and OnDestroy
// may still write to members of the derived fixture; a TearDown of its own
// calls this one last.
template <class Base = ::testing::Test>
class BasicEngineFixture : public Base {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void TearDown() override { runtime.scenes().UnloadAll(); }

    // Registers a scene built by step and opens it. One frame runs, at whose
    // end the scene goes live: its shown objects are awake and enabled, and
    // nothing has had Start or Update yet.
    eng::Scene& OpenScene(std::function<void(eng::Scene&)> step, std::string name = "Fixture") {
        eng::SceneDefinition definition{std::move(name), {}};
        if (step) definition.steps.push_back(std::move(step));
        runtime.scenes().LoadScene(runtime.scenes().Register(std::move(definition)));
        Frames(1);
        return scene();
    }

    // The live scene, opened empty on first use.
    eng::Scene& scene() {
        if (!runtime.scenes().activeScene()) OpenScene({});
        return *runtime.scenes().activeScene();
    }

    // A new root object of the live scene, shown at once.
    eng::SceneObject& AddRoot(std::string name = "Root") { return scene().CreateRoot(std::move(name)); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
    }
    // As many whole frames as make these seconds.
    void RunSeconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    std::int64_t frame() const { return runtime.clock().frame; }

    eng::Runtime runtime;
};

using EngineFixture = BasicEngineFixture<>;
