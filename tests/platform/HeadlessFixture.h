/*
 * Runs a text script in-process and returns its exit status with the text of both output streams.
 * SetUp puts an in-memory settings store and the simulated clock in place before it registers the
 * scene, so a derived fixture that overrides SetUp has to call this one first. TearDown unloads
 * the scenes while the members they use still exist.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/UiSystem.h"
#include "platform/headless/ScriptDriver.h"

// A runtime with the UI system and a script driver on a simulated clock.
// The scene the script's `start` opens is built by buildScene (empty by default).
class HeadlessFixture : public ::testing::Test {
protected:
    struct Result {
        int status;
        std::string out;
        std::string err;
    };

    void SetUp() override {
        eng::Settings::Install(std::make_shared<eng::MemorySettingsStore>());
        eng::Clock::Install(clock.clock());
        runtime.AddSystem(std::make_unique<eng::UiSystem>());
        // buildScene is looked up when the scene is built, so a test may assign it after SetUp, as
        // long as that is before `start`.
        runtime.scenes().Register({"Fixture", {[this](eng::Scene& scene) {
                                       if (buildScene) buildScene(scene);
                                   }}});
    }

    void TearDown() override { runtime.scenes().UnloadAll(); }

    Result Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = driver.Run(in, out, err);
        return {status, out.str(), err.str()};
    }

    std::function<void(eng::Scene&)> buildScene;
    eng::Runtime runtime;
    plat::SimulatedClock clock;
    // Takes runtime and clock, so it has to stay declared after them.
    plat::ScriptDriver driver{runtime, clock};
};
