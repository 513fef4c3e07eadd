/*
 * Keeps one on/off flag in the current RuntimeContext, off until Set turns it on.
 */
#include "engine/services/DevMode.h"

#include "engine/core/RuntimeContext.h"

namespace eng {
namespace {
struct DevModeFlag {
    bool on = false;
};
bool& flag() { return RuntimeContext::Current().Get<DevModeFlag>().on; }
}  // namespace

bool DevMode::enabled() { return flag(); }
void DevMode::Set(bool on) { flag() = on; }

}  // namespace eng
