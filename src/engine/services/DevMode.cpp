#include "engine/services/DevMode.h"

namespace eng {
namespace {
bool& flag() {
    static bool on = false;
    return on;
}
}  // namespace

bool DevMode::enabled() { return flag(); }
void DevMode::Set(bool on) { flag() = on; }

}  // namespace eng
