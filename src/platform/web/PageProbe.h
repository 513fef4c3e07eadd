#pragma once

namespace eng {
class Runtime;
}

namespace plat::web {

// What the page's own test driver reads of the running game, as the
// headless driver does: the state report, an object's facts and where its
// centre lies on the canvas (C functions vpoker_state, vpoker_facts and
// vpoker_locate, reachable from the page's script).
class PageProbe {
public:
    static void Attach(eng::Runtime& runtime);
};

}  // namespace plat::web
