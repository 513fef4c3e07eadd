/*
 * Builds the whole poker table in a scene for a test and gives short calls to play it. SetUp
 * installs the settings store, the random seed and the sound clips first, then opens the scene,
 * runs one frame so that the components start, and only then looks up the controller, the player
 * data and the single-hand machine. A test usually calls Open, then DealAndWait, then DrawAndWait,
 * with Force before a deal whose ranks matter. Time moves only when the test runs frames or
 * seconds.
 */
#pragma once
// The poker table as the game builds it (pictures not baked, so parts show
// as plain colours), with player data, sound, the bet ladder, the tip panel
// and the animation service, and a game opened in the single-hand machine.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Random.h"
#include "engine/services/SettingsAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "game/machines/MachineCtrl.h"
#include "game/machines/MyCard.h"
#include "game/machines/MachineNormalPlay.h"
#include "game/presentation/RecordingAudioDevice.h"
#include "game/presentation/SoundManager.h"
#include "game/progress/GameData.h"
#include "game/progress/UIChooseBetPanel.h"
#include "game/scenes/AnimToolBuilder.h"
#include "game/scenes/ChooseBetPanelBuilder.h"
#include "game/scenes/TableBuilder.h"
#include "game/scenes/TestToolBuilder.h"
#include "game/scenes/TipPanelBuilder.h"

// The base is a parameter so that value-parameterised tests can stand on the same table, for
// example with ::testing::TestWithParam. Because the base depends on it, inherited members need
// "this->" and their member templates need "template".
template <class Base = ::testing::Test>
class BasicTableFixture : public BasicUiFixture<Base> {
protected:
    static constexpr double kOpeningSeconds = 2.1;  // the logos have faded out

    // A derived fixture calls this before it opens a game, since the pointers below are null until
    // it has run.
    void SetUp() override {
        BasicUiFixture<Base>::SetUp();
        // Installed before the scene opens, so whatever the components read or write through
        // Settings as they start goes to this store.
        eng::Settings::Install(store);
        // A fixed seed makes each run draw the same random numbers, so a failure can be repeated.
        eng::Random::Seed(11);
        for (const char* clip : {"gei", "ding", "deal", "dealWin"})
            audio.device->files.insert(SoundManager::ClipPath(clip));
        this->OpenScene([](eng::Scene& scene) {
            scene.CreateRoot("GameData").AddComponent<GameData>();
            scene.CreateRoot("SoundManager").AddComponent<SoundManager>();
            eng::SceneObject& canvas = eng::ui::NewCanvas(scene, "Canvas");
            table_builder::BuildTable(canvas);
            BuildTestTool(canvas);
            BuildChooseBetPanel(canvas);
            BuildTipPanel(canvas);
            BuildAnimTool(canvas);
        });
        this->Frames(1);  // everything has started: the table is hidden
        ctrl = MachineCtrl::instance().get();
        data = GameData::instance().get();
        // The argument true includes inactive objects, which is needed because the table is hidden
        // by now.
        machine = this->runtime.scenes().template FindObjectOfType<MachineNormalPlay>(true);
    }

    // Opens the game as the lobby does and lets the opening animation end.
    void Open(LevelScene level = LevelScene::JACKS_OR_BETTER) {
        // Opens single-hand games only; the other modes need ResetMachine with their own PlayMode.
        ctrl->ResetMachine(level, PlayMode::NormalPlay);
        this->RunSeconds(kOpeningSeconds);
    }

    // Finds the text on the object or below it, even when inactive. An object without a text also
    // gives "", so an expected empty string does not prove that a text is there.
    std::string TextOf(const std::string& path) {
        auto* text = this->Object(path).template GetComponentInChildren<eng::Text>(true);
        return text ? text->text() : "";
    }
    // The object must carry a Button; the result of the lookup is not checked.
    bool Interactable(const std::string& name) { return this->Object(name).template GetComponent<eng::Button>()->interactable(); }

    // Places count from 0, and the index is not checked. This and the two calls below read the
    // single-hand machine, whichever machine is on show.
    MyCard& Card(int i) const { return *machine->cards[static_cast<std::size_t>(i)]; }
    std::string Hand() const { return MyCard::HandText(machine->CardsInPlay()); }
    std::string Held() const { return MyCard::HeldText(machine->CardsInPlay()); }

    // Takes the short clip name, such as "deal", and compares full paths made by the same ClipPath
    // call that SetUp uses.
    int ClipCount(const std::string& clip) const {
        const auto& clips = audio.device->clips;
        return static_cast<int>(std::count_if(clips.begin(), clips.end(), [&](const auto& played) {
            return played.path == SoundManager::ClipPath(clip);
        }));
    }

    // Deals and runs the deal to its end (WaitDraw).
    void DealAndWait() {
        // Deal and draw are the same button; the state of the round decides what a press does.
        ctrl->OnBtnDeal();
        this->RunSeconds(0.6);
    }
    // Needs a round that is waiting for its draw, as DealAndWait leaves it; otherwise the press
    // would not be a draw.
    void DrawAndWait() {
        ctrl->OnBtnDeal();
        this->RunSeconds(1.0);
    }
    // Sets the controller's switches directly, without the tool's panel. The fixture does not
    // switch them off again, so a test that wants a natural draw clears isSetResult itself.
    void Force(CardType r1, CardType r2, CardType r3, CardType r4, CardType r5, bool flush = false) {
        ctrl->isSetResult = true;
        ctrl->isSetFlush = flush;
        ctrl->type1 = r1;
        ctrl->type2 = r2;
        ctrl->type3 = r3;
        ctrl->type4 = r4;
        ctrl->type5 = r5;
    }

    // Shared with eng::Settings, so a test can plant or read stored values here while the game
    // uses them.
    std::shared_ptr<eng::MemorySettingsStore> store = std::make_shared<eng::MemorySettingsStore>();
    InstalledAudio audio;
    // These three point at components that belong to the scene; the fixture does not own them.
    MachineCtrl* ctrl = nullptr;
    GameData* data = nullptr;
    MachineNormalPlay* machine = nullptr;
};

using TableFixture = BasicTableFixture<>;
