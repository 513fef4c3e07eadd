/*
 * Keeps the speed in use in the current runtime context, normal at first; Stored only reads the
 * saved setting, so a caller must pass its result to Set for it to count.
 */
#include "game/presentation/DealSpeedChoice.h"

#include "engine/core/RuntimeContext.h"
#include "engine/services/SettingsReader.h"

namespace {
struct Choice {
    DealSpeedChoice::Speed speed = DealSpeedChoice::kNormal;
};
Choice& choice() { return eng::RuntimeContext::Current().Get<Choice>(); }
}  // namespace

DealSpeedChoice::Speed DealSpeedChoice::Stored() {
    return static_cast<Speed>(eng::SettingsReader::OneOf(kKey, kNormal, {kNormal, kFast, kInstant}));
}

DealSpeedChoice::Speed DealSpeedChoice::Current() { return choice().speed; }
void DealSpeedChoice::Set(Speed speed) { choice().speed = speed; }
