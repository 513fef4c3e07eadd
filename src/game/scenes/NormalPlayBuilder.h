#pragma once

namespace eng {
class SceneObject;
}

// The single-hand machine: five cards, the pay table above them, the BET,
// bet ladder, MAX BET and DEAL/DRAW buttons, and the credits/bet/win meters.
void BuildNormalPlay(eng::SceneObject& machineCtrl);
