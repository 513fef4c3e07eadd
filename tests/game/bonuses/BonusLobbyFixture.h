#pragma once
// The lobby with its bonuses, the clock standing at a chosen moment as the
// scene is made (tests move it themselves).
#include "game/lobby/LobbyFixture.h"

#include "engine/ui/Button.h"
#include "game/bonuses/PopupsControl.h"
#include "game/bonuses/TimeView.h"
#include "game/bonuses/Time_Manager.h"
#include "engine/ui/Image.h"
#include "game/presentation/AnimTool.h"

template <class Base = ::testing::Test>
class BasicBonusLobbyFixture : public BasicLobbyFixture<Base> {
protected:
    // Before the scene is made: the moment it opens at.
    virtual eng::DateTime OpenedAt() const { return eng::DateTime::FromParts(2026, 12, 14, 10); }
    virtual void StoreBefore(eng::ISettingsStore&) {}

    void SetUp() override {
        this->clock->Set(OpenedAt());
        StoreBefore(*this->store);
        BasicLobbyFixture<Base>::SetUp();
    }

    PopupsControl& Popups() { return *PopupsControl::Instance(); }
    // The shared dimming mask lies over the lobby, under the given panel.
    bool MaskShown() const { return AnimTool::instance() && AnimTool::instance()->IsMaskOpen(); }
    bool MaskUnder(const std::string& panel) {
        return MaskShown() && AnimTool::instance()->mask->gameObject().parent() == &this->Object(panel);
    }
    TimeView& ViewOf(const std::string& popup) {
        return *this->Object(popup + "/" + PopupsControl::kTimeChildName).template GetComponent<TimeView>();
    }
};

using BonusLobbyFixture = BasicBonusLobbyFixture<>;
