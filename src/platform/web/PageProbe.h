#pragma once

namespace eng {
class Runtime;
}

namespace plat::web {

// What the page's own test driver reads of the running game, as the
// headless driver does: the state report, an object's facts and where its
// centre lies on the canvas, and whether a tap there reaches it (C functions
// vpoker_state, vpoker_facts, vpoker_locate and vpoker_reaches, reachable
// from the page's script).
class PageProbe {
public:
    static void Attach(eng::Runtime& runtime);
};

}  // namespace plat::web
