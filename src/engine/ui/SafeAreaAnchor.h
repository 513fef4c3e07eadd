#pragma once
#include "engine/core/Component.h"

namespace eng {

// Keeps an object that is anchored to the top or bottom edge of a parent
// spanning the canvas's height clear of the band a phone's notch, status bar
// or home indicator covers there: it moves the object's anchors in from that
// edge by the band, so a tween of its position still moves it freely.
class SafeAreaAnchor : public Component {
public:
    enum class Edge { Top, Bottom };

    Edge edge = Edge::Top;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

}  // namespace eng
