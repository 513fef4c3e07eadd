#include "platform/web/PageProbe.h"

#include <emscripten.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Viewport.h"
#include "engine/services/StateReport.h"
#include "engine/ui/UiRaycast.h"
#include "platform/headless/ObjectFacts.h"

namespace plat::web {
namespace {
eng::Runtime* attached = nullptr;
std::string answer;  // the last answer, read by the page before the next call

const eng::SceneObject* FindObject(const char* path) {
    if (!attached) return nullptr;
    return eng::ObjectPath(path).FindOne(attached->scenes()).object;
}
}  // namespace

void PageProbe::Attach(eng::Runtime& runtime) { attached = &runtime; }

}  // namespace plat::web

extern "C" {
// "scene=LobbyScene\nkey=value..." for the scene shown and the game's reported values.
EMSCRIPTEN_KEEPALIVE const char* vpoker_state() {
    using plat::web::answer;
    answer.clear();
    if (!plat::web::attached) return answer.c_str();
    eng::Runtime& runtime = *plat::web::attached;
    const eng::Scene* scene = runtime.scenes().activeScene();
    answer = "scene=" + (scene ? scene->name() : std::string()) + "\n";
    for (const auto& [key, value] : eng::StateReport::Values()) answer += key + "=" + value + "\n";
    return answer.c_str();
}

// The object's facts ("active=1 text=\"DEAL\" ..."), or "" when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* vpoker_facts(const char* path) {
    const eng::SceneObject* object = plat::web::FindObject(path);
    plat::web::answer = object ? plat::ObjectFacts::Of(*object).Describe() : "";
    return plat::web::answer.c_str();
}

// 1 when a tap at the object's centre would reach it now: it is shown there and
// nothing above it (a panel, a dimming mask) takes the tap instead.
EMSCRIPTEN_KEEPALIVE int vpoker_reaches(const char* path) {
    const eng::SceneObject* object = plat::web::FindObject(path);
    if (!object || !object->activeInHierarchy()) return 0;
    const eng::Vec2 centre = eng::RectCenterInCanvas(*object);
    if (eng::ClippedAt(*object, centre)) return 0;
    const eng::SceneObject* hit = eng::TopmostAt(centre);
    return hit && (hit == object || hit->IsChildOf(*object)) ? 1 : 0;
}

// "x y" of the object's centre in the canvas's pixels, or "" when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* vpoker_locate(const char* path, int pixelWidth, int pixelHeight) {
    const eng::SceneObject* object = plat::web::FindObject(path);
    plat::web::answer.clear();
    if (!object) return plat::web::answer.c_str();
    const eng::Vec2 at = eng::Viewport::Fit(pixelWidth, pixelHeight).CanvasToPixels(eng::RectCenterInCanvas(*object));
    plat::web::answer = std::to_string(at.x) + " " + std::to_string(at.y);
    return plat::web::answer.c_str();
}
}
