/*
 * Lets a script steer the simulated store and ad network. Each handler checks its words, then
 * passes the choice to a simulator, and a wrong word gives an error without changing it. The
 * constructor registers the commands and the adShowing value, and keeps the subscriptions beside
 * the shared simulators they use.
 */
#include "platform/headless/SimulatorCommands.h"

#include <string>

namespace plat {
namespace {
using eng::ScriptArgs;
using eng::ScriptOutcome;

ScriptOutcome Purchases(PurchaseSimulator& sim, const ScriptArgs& a) {
    using Answer = PurchaseSimulator::InitAnswer;
    if (a[0] == "fail") {
        // The table allows one or two arguments, so the count must be settled here before a[1] is
        // read.
        if (a.size() != 2) return ScriptOutcome::Error("usage: purchases fail REASON");
        const auto reason = eng::InitializationFailureFromName(a[1]);
        if (!reason)
            return ScriptOutcome::Error("purchases fail needs PurchasingUnavailable, NoProductsAvailable or AppNotKnown, not \"" +
                                        a[1] + "\"");
        sim.SetInitAnswer(Answer::Fail, *reason);
        return ScriptOutcome::Ok();
    }
    // A surplus word is refused as well: "purchases ready now" has two arguments and gets the
    // usage text.
    if (a.size() != 1 || (a[0] != "ready" && a[0] != "hold"))
        return ScriptOutcome::Error("usage: purchases ready | purchases fail REASON | purchases hold");
    sim.SetInitAnswer(a[0] == "ready" ? Answer::Ready : Answer::Hold);
    return ScriptOutcome::Ok();
}

ScriptOutcome PurchaseAnswer(PurchaseSimulator& sim, const ScriptArgs& a) {
    using Answer = PurchaseSimulator::SheetAnswer;
    if (a[0] == "confirm") sim.SetSheetAnswer(Answer::Confirm);
    else if (a[0] == "cancel") sim.SetSheetAnswer(Answer::Cancel);
    else if (a[0] == "wait") sim.SetSheetAnswer(Answer::Player);
    else return ScriptOutcome::Error("usage: purchase-answer confirm | cancel | wait");
    return ScriptOutcome::Ok();
}

ScriptOutcome AdsFill(AdSimulator& sim, const ScriptArgs& a) {
    if (a[0] != "fill" || (a[1] != "on" && a[1] != "off")) return ScriptOutcome::Error("usage: ads fill on | ads fill off");
    sim.SetFill(a[1] == "on");
    return ScriptOutcome::Ok();
}

ScriptOutcome AdFinish(AdSimulator& sim, const ScriptArgs& a) {
    if (a[0] != "watched" && a[0] != "closed") return ScriptOutcome::Error("usage: ad-finish watched | ad-finish closed");
    // The command was written correctly but there is no ad to end, so this is a Failed outcome,
    // unlike the Error for a wrong word above.
    if (!sim.Finish(a[0] == "watched")) return ScriptOutcome::Failed("no ad is showing");
    return ScriptOutcome::Ok();
}

std::string ShowingName(const AdSimulator& sim) {
    if (!sim.showing()) return "none";
    return *sim.showing() == AdSimulator::Kind::Interstitial ? "interstitial" : "reward";
}
}  // namespace

SimulatorCommands::SimulatorCommands(std::shared_ptr<PurchaseSimulator> purchases, std::shared_ptr<AdSimulator> ads)
    : purchases_(std::move(purchases)), ads_(std::move(ads)) {
    // The handlers capture plain references to the simulators. These stay valid because purchases_
    // and ads_ share ownership, and being declared before commands_ and report_ they are destroyed
    // after them.
    PurchaseSimulator& store = *purchases_;
    AdSimulator& network = *ads_;
    const std::vector<eng::ScriptCommand> all{
        {"purchases", "purchases ready | purchases fail REASON | purchases hold", 1, 2,
         [&store](const ScriptArgs& a) { return Purchases(store, a); },
         "how the simulated store answers its initialisation (before start)"},
        {"purchase-answer", "purchase-answer confirm | cancel | wait", 1, 1,
         [&store](const ScriptArgs& a) { return PurchaseAnswer(store, a); },
         "how the simulated purchase sheet answers"},
        {"deliver", "deliver ID", 1, 1,
         [&store](const ScriptArgs& a) {
             store.Deliver(a[0]);
             return ScriptOutcome::Ok();
         }, "deliver a purchase of product ID as the store would"},
        {"ads", "ads fill on | ads fill off", 2, 2, [&network](const ScriptArgs& a) { return AdsFill(network, a); },
         "whether the simulated ad network has ads to show"},
        {"ad-finish", "ad-finish watched | ad-finish closed", 1, 1,
         [&network](const ScriptArgs& a) { return AdFinish(network, a); },
         "end the showing ad, watched to the end or closed"},
    };
    // The returned subscriptions must be kept: the commands are meant to last as long as this
    // object does.
    for (const auto& command : all) commands_.push_back(eng::ScriptCommands::Add(command));
    // The function is registered rather than a value, so the name is worked out from the ad
    // network's state whenever it is called.
    report_ = eng::StateReport::Register("adShowing", [&network] { return ShowingName(network); });
}

}  // namespace plat
