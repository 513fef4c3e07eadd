#include "engine/ui/UiElement.h"

#include <typeinfo>
#include <vector>

namespace eng {

UiElement* UiElement::Of(Component& component) {
    struct Known {
        const std::type_info* type;
        bool isElement;
    };
    // A class's answer never changes, and a program has a few dozen component classes.
    static std::vector<Known> known;
    const std::type_info* type = &typeid(component);
    for (const Known& k : known)
        if (k.type == type) return k.isElement ? static_cast<UiElement*>(&component) : nullptr;
    auto* element = dynamic_cast<UiElement*>(&component);
    known.push_back({type, element != nullptr});
    return element;
}

}  // namespace eng
