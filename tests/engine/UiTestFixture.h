#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "EngineFixture.h"
#include "engine/core/ObjectPath.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiSystem.h"

// An engine with the UI system installed, drawing to a 720 x 1280 output, a
// canvas named "Canvas" on the live scene, and a pointer to drive it.
// Canvas units: (0, 0) is the bottom-left corner; an object placed at
// {.at = {0, 0}} sits at the canvas centre (360, 640).
template <class Base = ::testing::Test>
class BasicUiFixture : public BasicEngineFixture<Base> {
protected:
    void SetUp() override {
        this->runtime.AddSystem(std::make_unique<eng::UiSystem>());
        this->runtime.SetOutputSize(720, 1280);
    }
    eng::SceneObject& canvas() {
        if (!canvas_) canvas_ = &eng::ui::NewCanvas(this->scene(), "Canvas");
        return *canvas_;
    }

    static constexpr eng::Vec2 kCentre{360, 640};

    void Press(eng::Vec2 at) {
        eng::Input::PointerDown(at);
        this->Frames(1);
    }
    void MoveTo(eng::Vec2 at) {
        eng::Input::PointerMove(at);
        this->Frames(1);
    }
    void Release(eng::Vec2 at) {
        eng::Input::PointerUp(at);
        this->Frames(1);
    }
    void Tap(eng::Vec2 at) {
        Press(at);
        Release(at);
    }

    // The one object a path names, as the script driver finds it ("a/b": a b
    // below an a; "/a/b" from a root). None or several fails the test.
    eng::SceneObject& Object(const std::string& path) {
        const eng::ObjectPath::Found found = eng::ObjectPath(path).FindOne(this->runtime.scenes());
        if (!found.object) {
            ADD_FAILURE() << found.error;
            throw std::runtime_error(found.error);
        }
        return *found.object;
    }
    void TapOn(const std::string& path) { Tap(eng::RectCenterInCanvas(Object(path))); }

    const eng::DrawList& drawList() const { return this->runtime.drawList(); }

private:
    eng::SceneObject* canvas_ = nullptr;
};

using UiFixture = BasicUiFixture<>;
