#pragma once

namespace eng {
class SceneObject;
}

// The developer panel that forces hands: TestTool with its panel `tool`
// (five columns of thirteen rank buttons, a flush button) and the button
// that shows and hides it.
void BuildTestTool(eng::SceneObject& parent);
