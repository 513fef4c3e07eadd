#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/services/PurchaseService.h"

namespace plat {

// A product the simulated store sells: its identifier and the title and
// price it shows. Identifiers the game asks for that are not listed here are
// not available.
struct SimulatedProduct {
    std::string id;
    std::string title;
    std::string price;
};

// A purchase service of our own, answering on the main thread a frame after
// it is asked. A purchase opens a sandbox sheet over everything ("Test
// purchase: no money is charged") whose Confirm delivers it and whose Cancel
// fails it as UserCancelled; scripts may answer the sheet instead. Like a
// real store it keeps a delivered purchase until the game answers it
// Complete, in the settings store, and delivers it again at the next
// initialisation: the grant and the store's record of it change in one
// transaction, so a kill leaves the purchase either granted or still due.
class PurchaseSimulator final : public eng::IPurchaseService,
                                private eng::IStoreController,
                                private eng::IExtensionProvider {
public:
    static constexpr const char* kPendingKey = "simulatedStorePending";

    enum class InitAnswer { Ready, Fail, Hold };
    // Player: the sheet waits for a tap on Confirm or Cancel.
    enum class SheetAnswer { Player, Confirm, Cancel };

    PurchaseSimulator(std::vector<SimulatedProduct> catalogue, eng::AppStore appStore);
    ~PurchaseSimulator() override;
    PurchaseSimulator(const PurchaseSimulator&) = delete;
    PurchaseSimulator& operator=(const PurchaseSimulator&) = delete;

    // How initialisation is answered; an initialisation held so far is answered on the next frame.
    void SetInitAnswer(InitAnswer answer,
                       eng::InitializationFailureReason reason = eng::InitializationFailureReason::PurchasingUnavailable);
    void SetSheetAnswer(SheetAnswer answer) { sheetAnswer_ = answer; }
    // The store delivers a purchase of this identifier, whether the game sells it or not.
    void Deliver(const std::string& id);
    // Once a frame: answers what is due.
    void Pump();

    bool initialized() const { return initialized_; }
    bool sheetShowing() const { return static_cast<bool>(sheet_); }

    void Initialize(std::weak_ptr<eng::IStoreListener> listener, const eng::PurchaseConfiguration& configuration) override;
    eng::AppStore appStore() const override { return appStore_; }

private:
    std::vector<eng::Product> products() const override;
    std::optional<eng::Product> WithID(const std::string& id) const override;
    void InitiatePurchase(const eng::Product& product) override;

    eng::Product ProductFor(const std::string& id) const;
    const SimulatedProduct* Listed(const std::string& id) const;
    // Runs task on the next frame's Pump.
    void Later(std::function<void()> task);
    void AnswerInitialization();
    void AnswerSheet(bool confirmed);
    void OpenSheet(const eng::Product& product);
    void DeliverPending();
    static std::vector<std::string> Pending();
    static void StorePending(const std::vector<std::string>& ids);
    static std::int64_t Frame();

    std::vector<SimulatedProduct> catalogue_;
    eng::AppStore appStore_;
    InitAnswer initAnswer_ = InitAnswer::Ready;
    eng::InitializationFailureReason failure_ = eng::InitializationFailureReason::PurchasingUnavailable;
    SheetAnswer sheetAnswer_ = SheetAnswer::Player;
    std::weak_ptr<eng::IStoreListener> listener_;
    std::vector<eng::ProductDefinition> definitions_;
    struct Task {
        std::int64_t askedIn;  // the frame it was asked in
        std::function<void()> run;
    };
    std::vector<Task> tasks_;
    bool initPending_ = false;  // asked and not answered
    bool initialized_ = false;
    std::optional<eng::Product> buying_;
    eng::Ref<eng::SceneObject> sheet_;
    int transactions_ = 0;
};

}  // namespace plat
