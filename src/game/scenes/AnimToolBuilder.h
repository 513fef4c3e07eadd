#pragma once

class AnimTool;

namespace eng {
class SceneObject;
}

inline constexpr int kCoinGroupSize = 10;

// The shared animation service under parent, which should be a canvas (or
// lie on one) so that a mask shown without a panel draws: "AnimTool" filling
// the parent, with
//   mask                 the dimming mask, a picture with a button, hidden at set-up
//   objCoinAnim          the hidden coin group template, with the coins
//     listCoinTrans_<i>  i = 0 .. coinCount - 1
AnimTool& BuildAnimTool(eng::SceneObject& parent, int coinCount = kCoinGroupSize);
