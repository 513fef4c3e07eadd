/*
 * Copies what an object's components show into a snapshot of optional fields, and prints those
 * that are set in a fixed order.
 */
#include "platform/headless/ObjectFacts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/headless/ScriptText.h"

namespace plat {
namespace {
using script_text::ThreeDecimals;

// The object's own Text wins. Only a Button looks further down, so a plain panel does not show the
// text of its children.
const eng::Text* TextShownBy(const eng::SceneObject& object) {
    if (auto* text = object.GetComponent<eng::Text>()) return text;
    if (object.GetComponent<eng::Button>()) return object.GetComponentInChildren<eng::Text>(true);
    return nullptr;
}
}  // namespace

ObjectFacts ObjectFacts::Of(const eng::SceneObject& object) {
    ObjectFacts facts;
    facts.active = object.activeInHierarchy();
    if (const eng::Text* text = TextShownBy(object)) facts.text = text->text();
    if (auto* button = object.GetComponent<eng::Button>()) facts.interactable = button->IsInteractable();
    if (auto* graphic = object.GetComponent<eng::Graphic>()) facts.color = graphic->color();
    if (auto* image = object.GetComponent<eng::Image>()) {
        // Sprite and fill are set independently: an image can fill without having a sprite.
        if (image->sprite()) facts.sprite = image->sprite()->name;
        if (image->fillMethod() != eng::FillMethod::None) facts.fill = image->fillAmount();
    }
    return facts;
}

std::string ObjectFacts::Describe() const {
    std::string out = active ? "active=1" : "active=0";
    if (text) out += " text=" + script_text::JsonQuote(*text);
    // The test asks whether the field is set, not whether it is true: a disabled button prints
    // interactable=0, an object without a button prints nothing.
    if (interactable) out += *interactable ? " interactable=1" : " interactable=0";
    if (color) out += " color=" + DescribeColor(*color);
    if (sprite) out += " sprite=" + *sprite;
    if (fill) out += " fill=" + ThreeDecimals(*fill);
    return out;
}

std::string DescribeColor(const eng::Color& c) {
    return ThreeDecimals(c.r) + "," + ThreeDecimals(c.g) + "," + ThreeDecimals(c.b) + "," + ThreeDecimals(c.a);
}

}  // namespace plat
