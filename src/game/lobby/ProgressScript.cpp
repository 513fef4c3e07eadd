/*
 * Takes the load handle once in Start, so the LoadController must have started its load by then;
 * Update redraws from it.
 */
#include "game/lobby/ProgressScript.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/lobby/LoadController.h"

// A progress of 0.45 gives 0.5, shown as 50%.
float ProgressScript::Shown(float progress) { return std::clamp(progress * 10 / 9, 0.0f, 1.0f); }

void ProgressScript::Start() {
    if (auto* load = GetComponent<LoadController>()) ao = load->Async;
}

void ProgressScript::Update() {
    if (!ao) return;
    const float p = Shown(ao->progress());
    if (Percentage) Percentage->SetText(eng::NumberFormat::N0(std::lround(p * 100)) + "%");
    if (Progress) Progress->SetFillAmount(p);
}
