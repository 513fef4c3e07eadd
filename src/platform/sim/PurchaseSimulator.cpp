/*
 * Acts as a store whose answers wait in a task queue stamped with the frame they were asked in,
 * which Pump works off. A purchase runs from InitiatePurchase through the sheet to AnswerSheet,
 * and a confirmed one goes on to Deliver. Deliver writes the identifier to a list in the settings
 * before the listener hears of it, and DeliverPending offers that list from the front until it is
 * empty or the listener holds one back. The listener is held weakly, so its owner may drop it at
 * any time and answers to it are then skipped.
 */
#include "platform/sim/PurchaseSimulator.h"

#include <algorithm>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"
#include "engine/services/SettingsTransaction.h"
#include "platform/sim/SandboxSheet.h"

namespace plat {

PurchaseSimulator::PurchaseSimulator(std::vector<SimulatedProduct> catalogue, eng::AppStore appStore)
    : catalogue_(std::move(catalogue)), appStore_(appStore) {}

PurchaseSimulator::~PurchaseSimulator() = default;

void PurchaseSimulator::SetInitAnswer(InitAnswer answer, eng::InitializationFailureReason reason) {
    initAnswer_ = answer;
    failure_ = reason;
    // An initialisation may now have two tasks queued; the first to answer clears initPending_ and
    // the other does nothing.
    if (initPending_) Later([this] { AnswerInitialization(); });
}

void PurchaseSimulator::Initialize(std::weak_ptr<eng::IStoreListener> listener,
                                   const eng::PurchaseConfiguration& configuration) {
    listener_ = std::move(listener);
    definitions_ = configuration.products;
    initPending_ = true;
    Later([this] { AnswerInitialization(); });
}

void PurchaseSimulator::AnswerInitialization() {
    auto listener = listener_.lock();
    // Hold leaves initPending_ set, which is what lets a later SetInitAnswer queue the answer
    // again.
    if (!listener || !initPending_ || initAnswer_ == InitAnswer::Hold) return;
    initPending_ = false;
    if (initAnswer_ == InitAnswer::Fail) return listener->OnInitializeFailed(failure_);
    // Set before the callback, so a Deliver made from inside OnInitialized goes out at once
    // instead of just being stored.
    initialized_ = true;
    listener->OnInitialized(*this, *this);
    DeliverPending();
}

std::int64_t PurchaseSimulator::Frame() { return eng::Runtime::exists() ? eng::Runtime::current().clock().frame : 0; }

void PurchaseSimulator::Later(std::function<void()> task) { tasks_.push_back({Frame(), std::move(task)}); }

void PurchaseSimulator::Pump() {
    const std::int64_t now = Frame();
    std::vector<Task> due;
    // A task asked in frame 7 is passed over by a Pump in frame 7 and runs in frame 8. The stable
    // partition keeps tasks in the order they were asked.
    auto firstLater = std::stable_partition(tasks_.begin(), tasks_.end(), [now](const Task& t) { return t.askedIn < now; });
    std::move(tasks_.begin(), firstLater, std::back_inserter(due));
    tasks_.erase(tasks_.begin(), firstLater);
    // The due tasks were moved to a list of their own first, because a running task may call Later
    // and grow tasks_.
    for (auto& task : due) task.run();
    // The sheet went with its scene: as good as cancelled.
    if (buying_ && !sheet_) AnswerSheet(false);
}

const SimulatedProduct* PurchaseSimulator::Listed(const std::string& id) const {
    auto it = std::find_if(catalogue_.begin(), catalogue_.end(), [&](const SimulatedProduct& p) { return p.id == id; });
    return it == catalogue_.end() ? nullptr : &*it;
}

eng::Product PurchaseSimulator::ProductFor(const std::string& id) const {
    eng::Product product;
    product.definition = {id, id, eng::ProductType::Consumable};
    // The game's own definition replaces the consumable assumed above; of two with the same
    // identifier the last one wins.
    for (const auto& definition : definitions_)
        if (definition.id == id) product.definition = definition;
    // A product the catalogue lacks is still returned, without title or price and not marked as
    // available.
    if (const SimulatedProduct* listed = Listed(id)) {
        product.metadata = {listed->title, listed->price};
        product.availableToPurchase = true;
    }
    return product;
}

std::vector<eng::Product> PurchaseSimulator::products() const {
    std::vector<eng::Product> all;
    for (const auto& definition : definitions_) all.push_back(ProductFor(definition.id));
    return all;
}

std::optional<eng::Product> PurchaseSimulator::WithID(const std::string& id) const {
    for (const auto& definition : definitions_)
        if (definition.id == id) return ProductFor(id);
    return std::nullopt;
}

void PurchaseSimulator::InitiatePurchase(const eng::Product& product) {
    // One sale at a time: the second request is refused a frame later, and the open sheet stays as
    // it is.
    if (buying_) {
        Later([this, product] {
            if (auto listener = listener_.lock())
                listener->OnPurchaseFailed(product, eng::PurchaseFailureReason::ExistingPurchasePending);
        });
        return;
    }
    buying_ = product;
    OpenSheet(product);
    if (sheetAnswer_ != SheetAnswer::Player) {
        const bool confirm = sheetAnswer_ == SheetAnswer::Confirm;
        // The purchase may have been answered by a tap before this task runs, hence the second
        // look at buying_.
        Later([this, confirm] {
            if (buying_) AnswerSheet(confirm);
        });
    }
}

void PurchaseSimulator::OpenSheet(const eng::Product& product) {
    sheet_ = SandboxSheet::Open(product.metadata.localizedTitle, product.metadata.localizedPriceString,
                                [this](bool confirmed) {
                                    if (buying_) AnswerSheet(confirmed);
                                });
}

void PurchaseSimulator::AnswerSheet(bool confirmed) {
    // Needs a purchase in progress, which callers check first. It is copied and cleared before the
    // listener is told, so the listener may start another purchase from its callback.
    const eng::Product product = *buying_;
    buying_.reset();
    SandboxSheet::Close(sheet_);
    if (!confirmed) {
        if (auto listener = listener_.lock())
            listener->OnPurchaseFailed(product, eng::PurchaseFailureReason::UserCancelled);
        return;
    }
    Deliver(product.definition.id);
}

void PurchaseSimulator::Deliver(const std::string& id) {
    std::vector<std::string> pending = Pending();
    pending.push_back(id);
    // Stored even before initialisation; the purchase then waits for AnswerInitialization to
    // deliver it. The same identifier twice makes two entries, each delivered.
    StorePending(pending);
    if (initialized_) DeliverPending();
}

void PurchaseSimulator::DeliverPending() {
    auto listener = listener_.lock();
    if (!listener) return;
    for (std::vector<std::string> pending = Pending(); !pending.empty(); pending = Pending()) {
        if (!WithID(pending.front())) {
            // Nothing could grant it: it is named once and dropped.
            eng::SettingsReader::Refuse(kPendingKey, pending.front(), "names no product of this store",
                                        "nothing in its place");
            pending.erase(pending.begin());
            StorePending(pending);
            continue;
        }
        eng::PurchaseEventArgs args{ProductFor(pending.front())};
        // The first is "sandbox-1". The count is not stored, and a purchase offered again gets a
        // new number.
        args.purchasedProduct.transactionID = "sandbox-" + std::to_string(++transactions_);
        // The grant and the store's record of it reach the settings together.
        eng::SettingsTransaction transaction;
        // A purchase not answered Complete stays at the front and holds back those behind it until
        // the next Deliver or initialisation.
        if (listener->ProcessPurchase(args) != eng::PurchaseProcessingResult::Complete) return;
        pending.erase(pending.begin());
        StorePending(pending);
    }
}

std::vector<std::string> PurchaseSimulator::Pending() {
    std::vector<std::string> ids;
    const std::optional<std::string> stored = eng::SettingsReader::Text(kPendingKey, "no pending purchase");
    // A value of another kind can never be delivered: named once, then gone.
    if (!stored && eng::Settings::Store().HasKey(kPendingKey)) StorePending({});
    // One identifier per line: "a\nb\n" gives a and b. A missing value reads as an empty list.
    std::istringstream text(stored.value_or(""));
    for (std::string id; std::getline(text, id);)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

void PurchaseSimulator::StorePending(const std::vector<std::string>& ids) {
    if (ids.empty()) return eng::Settings::Store().DeleteKey(kPendingKey);
    std::string text;
    // The line break is the separator, so an identifier must not contain one.
    for (const auto& id : ids) text += id + "\n";
    eng::Settings::Store().SetString(kPendingKey, text);
}

}  // namespace plat
