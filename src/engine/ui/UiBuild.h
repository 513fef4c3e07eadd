#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"
#include "engine/ui/CanvasCover.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Button;
class Image;
class Scene;
class SceneObject;
class Text;

// Short helpers for building UI trees in code. Objects are named for the
// headless driver's paths; positions are the centre relative to the
// parent's centre, in canvas units:
//   SceneObject& canvas = ui::NewCanvas(scene, "Lobby");
//   Button& deal = ui::NewButton(canvas, "btnDeal", {.at = {0, -500}, .size = {240, 90}},
//                                {.sprite = "button"}, "DEAL");
//   Text& coins = ui::NewText(canvas, "txtCoins", "0", {.at = {0, 600}, .size = {400, 60}}, {.size = 40});
namespace ui {

// Which edge of its parent an object keeps to when the canvas grows taller
// than the reference (a phone): none stays centred with the parent.
enum class Edge { None, Top, Bottom };

// Every field has an initializer, so designated initializers may leave any out.
// at is the place on the reference canvas; an object kept to an edge keeps its
// distance from that edge of a parent spanning the canvas's height, clear of
// a notch or home indicator.
struct Place {
    Vec2 at{};
    Vec2 size{100, 100};
    Edge edge = Edge::None;
};

struct ImageOptions {
    std::string sprite{};  // a name in the sprite library; empty for a plain colour rectangle
    Color color = Color::White();
    bool raycastTarget = true;
    bool preserveAspect = false;
};

struct TextOptions {
    float size = 32;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle style = FontStyle::Regular;
    bool wrap = false;
    bool bestFit = false;
    bool raycastTarget = false;  // labels let taps through to what lies under them
};

// A canvas root (with its scaler) on the scene, pinned to the canvas of the output.
SceneObject& NewCanvas(Scene& scene, std::string name, int sortingOrder = 0, Color letterbox = Color::Black());
SceneObject& NewObject(SceneObject& parent, std::string name, Place place = {});
// A reference-sized image at the parent's centre that covers the whole canvas however tall it grows.
Image& NewCover(SceneObject& parent, std::string name, const ImageOptions& options,
                CanvasCover::Fit fit = CanvasCover::Fit::Stretch);
// Fills the parent's rect.
SceneObject& NewStretched(SceneObject& parent, std::string name);
Image& NewImage(SceneObject& parent, std::string name, Place place, const ImageOptions& options = {});
Text& NewText(SceneObject& parent, std::string name, std::string text, Place place, const TextOptions& options = {});
// An image that is a button; a non-empty caption becomes a child Text named "Text" that fills it.
Button& NewButton(SceneObject& parent, std::string name, Place place, const ImageOptions& background = {},
                  std::string caption = "", const TextOptions& captionOptions = {});
// A full-parent picture that takes every tap under it (a dimming mask).
Image& NewMask(SceneObject& parent, std::string name, Color color = Color::Rgb255(0, 0, 0, 160));

}  // namespace ui
}  // namespace eng
