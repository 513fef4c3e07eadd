/*
 * Opens the panel through the subclass's ShowPanel, then swaps its sub-title for the note about
 * missing coins.
 */
#include "game/store/LobbyPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void LobbyPanel::ShowShortOfCoins(const std::string& freeWays) {
    ShowPanel(true);
    eng::SceneObject* text = gameObject().FindDeep(kFreeWaysName);
    if (auto* ways = text ? text->GetComponent<eng::Text>() : nullptr) ways->SetText(freeWays);
    // Must follow ShowPanel, since an ordinary opening hides the note again.
    ShowNote(true);
}

void LobbyPanel::ShowNote(bool isTrue) {
    if (eng::SceneObject* note = gameObject().FindDeep(kNoteName)) note->SetActive(isTrue);
    if (eng::SceneObject* info = gameObject().FindDeep(kInfoName)) info->SetActive(!isTrue);
}
