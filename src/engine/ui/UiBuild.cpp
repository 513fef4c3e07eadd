/*
 * Creates UI objects from code and copies the given options into their components. The widget
 * helpers build on NewObject, which places by centre and size, or on NewStretched, which fills the
 * parent. A place that names an edge is first centred and then re-anchored to that edge. Helpers
 * for images, texts and buttons return the component, whose object is reached through
 * gameObject().
 */
#include "engine/ui/UiBuild.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeAreaAnchor.h"
#include "engine/ui/Text.h"

namespace eng::ui {
namespace {
void Decorate(Image& image, const ImageOptions& options) {
    // With an empty name the sprite is left as the image has it.
    if (!options.sprite.empty()) image.SetSprite(options.sprite);
    image.SetColor(options.color);
    image.SetRaycastTarget(options.raycastTarget);
    image.SetPreserveAspect(options.preserveAspect);
}

void Decorate(Text& text, std::string content, const TextOptions& options) {
    text.SetText(std::move(content));
    text.SetFontSize(options.size);
    text.SetColor(options.color);
    text.SetAlignment(options.alignment);
    text.SetFontStyle(options.style);
    text.SetWrap(options.wrap);
    // Only the flag is passed, so the smallest size goes back to SetBestFit's default of 8.
    text.SetBestFit(options.bestFit);
    text.SetRaycastTarget(options.raycastTarget);
}
}  // namespace

SceneObject& NewCanvas(Scene& scene, std::string name, int sortingOrder, Color letterbox) {
    SceneObject& root = scene.CreateRoot(std::move(name));
    Canvas::PinToOutput(root);
    root.AddComponent<CanvasScaler>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    canvas.SetLetterboxColor(letterbox);
    return root;
}

namespace {
// Anchored to the edge of a reference-high parent, the object lies where it
// would lie centred; the anchor keeps it there as the parent grows.
void KeepToEdge(SceneObject& o, Edge edge) {
    if (edge == Edge::None) return;
    RectLayout& r = o.rect();
    const bool top = edge == Edge::Top;
    r.anchorMin.y = r.anchorMax.y = top ? 1.0f : 0.0f;
    // Moving the anchor from the centre to an edge shifts the origin by half the reference height,
    // which is taken out here. Were that height 1000, a top object at y 400 would get 400 - 500 =
    // -100: 100 below the top edge, however tall the parent becomes.
    r.anchoredPosition.y += (top ? -1 : 1) * Viewport::kReferenceHeight / 2;
    // SafeAreaAnchor moves only the anchors, so the distance worked out above then counts from the
    // safe edge.
    o.AddComponent<SafeAreaAnchor>().edge = top ? SafeAreaAnchor::Edge::Top : SafeAreaAnchor::Edge::Bottom;
}
}  // namespace

SceneObject& NewObject(SceneObject& parent, std::string name, Place place) {
    SceneObject& o = parent.CreateChild(std::move(name));
    o.SetCentered(place.at, place.size);
    // Must follow SetCentered, because it adjusts the centred position in place.
    KeepToEdge(o, place.edge);
    return o;
}

SceneObject& NewStretched(SceneObject& parent, std::string name) {
    SceneObject& o = parent.CreateChild(std::move(name));
    o.SetStretch();
    return o;
}

Image& NewImage(SceneObject& parent, std::string name, Place place, const ImageOptions& options) {
    Image& image = NewObject(parent, std::move(name), place).AddComponent<Image>();
    Decorate(image, options);
    return image;
}

Image& NewCover(SceneObject& parent, std::string name, const ImageOptions& options, CanvasCover::Fit fit) {
    // The place leaves the position at the parent's centre; CanvasCover is then added to the same
    // object with the chosen fit.
    Image& image = NewImage(parent, std::move(name), {.size = CanvasScaler::kReferenceResolution}, options);
    image.gameObject().AddComponent<CanvasCover>().fit = fit;
    return image;
}

Text& NewText(SceneObject& parent, std::string name, std::string text, Place place, const TextOptions& options) {
    Text& t = NewObject(parent, std::move(name), place).AddComponent<Text>();
    Decorate(t, std::move(text), options);
    return t;
}

constexpr float kCaptionInset = 12;

Button& NewButton(SceneObject& parent, std::string name, Place place, const ImageOptions& background,
                  std::string caption, const TextOptions& captionOptions) {
    Image& image = NewImage(parent, std::move(name), place, background);
    SceneObject& o = image.gameObject();
    if (!caption.empty()) {
        // Clear of the button's rounded ends, however long the caption.
        SceneObject& text = NewStretched(o, "Text");
        // The inset is a tenth of the width up to 12: a button 80 wide gets 8, one 240 wide gets
        // 12.
        const float inset = std::min(kCaptionInset, place.size.x / 10);
        text.SetStretch(inset, inset, 0, 0);
        Decorate(text.AddComponent<Text>(), std::move(caption), captionOptions);
    }
    return o.AddComponent<Button>();
}

Image& NewMask(SceneObject& parent, std::string name, Color color) {
    Image& image = NewStretched(parent, std::move(name)).AddComponent<Image>();
    // No sprite or raycast setting is made here, so taking taps rests on Image's own defaults.
    image.SetColor(color);
    return image;
}

}  // namespace eng::ui
