#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Graphic;
class SceneObject;

struct RaycastHit {
    Graphic* graphic;
    SceneObject* object;
};

// What the pointer would touch at a canvas point: raycast-target graphics
// whose rect holds it, inside every RectMask above them, not under a
// CanvasGroup that lets rays through. Layouts are brought up to date first.
std::vector<RaycastHit> RaycastAll(Vec2 canvasPoint);  // topmost first
SceneObject* TopmostAt(Vec2 canvasPoint);              // null when nothing is there

// The centre of an object's rect in canvas units, where a tap on it lands.
Vec2 RectCenterInCanvas(const SceneObject& object);

// True when a canvas point of the object is cut off from view: outside a
// RectMask above it (a list item scrolled or paged away) or off its canvas.
bool ClippedAt(const SceneObject& object, Vec2 canvasPoint);

}  // namespace eng
