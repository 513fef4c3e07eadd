#pragma once

namespace eng {
class SceneObject;
}
class MachineCtrl;

// The poker table: the MachineCtrl object (full screen, hidden until a game
// opens) with its shared pictures, the felt, one child per machine and
// objGameMask over them; imgLogo2 and imgLogo beside it in parent, since
// they show while the controller is scaled to nothing. Build it in a scene
// step, before the scene goes live: the controller collects its machines
// and the machines and cards find their parts when they wake.
namespace table_builder {

// Every machine builder takes the controller's object and adds its machine as a child.
using MachineBuilder = void (*)(eng::SceneObject& machineCtrl);

MachineCtrl& BuildTable(eng::SceneObject& parent);

}  // namespace table_builder
