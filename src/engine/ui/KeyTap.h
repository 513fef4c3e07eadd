#pragma once
#include "engine/core/Math.h"

namespace eng {

class Button;
class SceneObject;

// Keys that stand for controls go through the pointer routing's own hit
// rule, never around it: a key acts on its control exactly when a tap at the
// control's centre would land on it (shown, not squashed flat, topmost there,
// under no cover, panel or mask).
class KeyTap {
public:
    // The topmost object a tap at the control's centre hits is the control or lies inside it.
    static bool Reaches(const SceneObject& control);
    // The button a tap at a canvas point would click, or null: the nearest
    // button from the topmost hit up, when it takes taps.
    static Button* ButtonAt(Vec2 canvasPoint);
    // Clicks the button as a tap on it would; false when the tap would not reach it.
    static bool Click(Button& button);
};

}  // namespace eng
