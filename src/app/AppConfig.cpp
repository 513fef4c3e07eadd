/*
 * Turns "key = value" text into an AppConfig, starting from the defaults and changing one setting
 * per good line. A table maps each key to a setter that checks the value and stores it, or returns
 * false. Bad lines are logged with their position and skipped, so reading always yields a
 * configuration. While lines are applied, the place of each key's last good value is recorded; the
 * error texts and the closing notes on disabled features both rely on that record.
 */
#include "app/AppConfig.h"

#include <fstream>
#include <functional>
#include <map>

#include "app/ProgramDirectory.h"
#include "engine/services/Log.h"
#include "game/store/ADManager.h"

namespace {
using Setter = std::function<bool(AppConfig&, const std::string&)>;

// Stripping the carriage return lets files with Windows line endings read the same. Blank text
// gives an empty string; " a b " has its first kept character at 1 and its last at 3, giving "a
// b".
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// Accepts any value, an empty one included, so "ios_banner_id =" clears the id.
Setter Text(std::string StoreConfig::*field) {
    return [field](AppConfig& config, const std::string& value) {
        config.store.*field = value;
        return true;
    };
}

// An unknown name leaves the field as it was, which the "keeps its value" message in Apply depends
// on.
Setter Platform(AdPlatform StoreConfig::*field) {
    return [field](AppConfig& config, const std::string& value) {
        const auto platform = EnumFromName<AdPlatform>(value);
        if (platform) config.store.*field = *platform;
        return platform.has_value();
    };
}

bool SetAppId(AppConfig& config, const std::string& value) {
    if (!StoreConfig::IsPackageName(value)) return false;
    config.store.appId = value;
    return true;
}

bool SetAppStore(AppConfig& config, const std::string& value) {
    static const std::map<std::string, eng::AppStore> kStores{
        {"none", eng::AppStore::NotSpecified},
        {"google", eng::AppStore::GooglePlay},
        {"amazon", eng::AppStore::AmazonAppStore},
    };
    auto it = kStores.find(value);
    if (it == kStores.end()) return false;
    config.appStore = it->second;
    return true;
}

// "none" is a good value that clears a failure set by an earlier line; an unknown reason leaves
// the earlier one in place.
bool SetInitFailure(AppConfig& config, const std::string& value) {
    if (value == "none") {
        config.purchaseInitFailure.reset();
        return true;
    }
    const auto reason = eng::InitializationFailureFromName(value);
    if (reason) config.purchaseInitFailure = reason;
    return reason.has_value();
}

// The pack's index is captured when the key table is built, and an empty price is refused.
Setter Price(std::size_t pack) {
    return [pack](AppConfig& config, const std::string& value) {
        if (value.empty()) return false;
        config.prices[pack] = value;
        return true;
    };
}

// Built on the first call and shared afterwards, so the iterators Apply compares come from the
// same map.
const std::map<std::string, Setter>& Keys() {
    static const std::map<std::string, Setter> keys = [] {
        std::map<std::string, Setter> all{
            {"app_id", SetAppId},
            {"android_banner_id", Text(&StoreConfig::android_bannerId)},
            {"android_interstitial_id", Text(&StoreConfig::android_interstitialId)},
            {"ios_banner_id", Text(&StoreConfig::ios_bannerId)},
            {"ios_interstitial_id", Text(&StoreConfig::ios_interstitialId)},
            {"banner_platform", Platform(&StoreConfig::bannerPlatform)},
            {"interstitial_platform", Platform(&StoreConfig::interstitialPlatform)},
            {"reward_video_platform", Platform(&StoreConfig::rewardVideoPlatform)},
            {"app_store", SetAppStore},
            {"purchase_init_failure", SetInitFailure},
        };
        // One index serves both kCoinPacks and the prices, so the two must stay in the same order.
        for (std::size_t pack = 0; pack < kCoinPacks.size(); ++pack)
            all.emplace("price_" + std::string(EnumName(kCoinPacks[pack].id)), Price(pack));
        return all;
    }();
    return keys;
}

// Where the file set a key to a good value, by key: the last such line.
using GoodLines = std::map<std::string, std::string>;

void Apply(AppConfig& config, const std::string& line, const std::string& where, GoodLines& good) {
    // Only the first equals sign splits the line: "a=b=c" is key "a" with value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        eng::Log::Error(where + ": \"" + line + "\" is no \"key = value\" line; ignored");
        return;
    }
    const std::string key = Trimmed(line.substr(0, equals));
    const std::string value = Trimmed(line.substr(equals + 1));
    auto setter = Keys().find(key);
    if (setter == Keys().end()) {
        eng::Log::Error(where + ": unknown key \"" + key + "\"; ignored");
        return;
    }
    if (setter->second(config, value)) {
        good[key] = where;
    } else {
        eng::Log::Error(where + ": bad value \"" + value + "\" for " + key + "; ignored, " + key +
                        (good.contains(key) ? " keeps its value from " + good[key] : " keeps its default"));
    }
}

// A feature that the file turns off is said so, once, at the line that did it.
void SayWhatIsOff(const AppConfig& config, const GoodLines& good) {
    // Stays silent when the file never set the key, so a feature that is off by default produces
    // no note.
    const auto said = [&good](const char* key, const std::string& what) {
        if (auto line = good.find(key); line != good.end()) eng::Log::Info(line->second + ": " + what);
    };
    if (config.store.rewardVideoPlatform != ADManager::kServedPlatform)
        said("reward_video_platform", "rewarded videos are off: only Chartboost is served");
    if (config.store.interstitialPlatform != ADManager::kServedPlatform)
        said("interstitial_platform", "interstitials are off: only Chartboost is served");
    if (config.purchaseInitFailure)
        said("purchase_init_failure", "the purchase service fails to start (" +
                                          std::string(eng::ReasonName(*config.purchaseInitFailure)) +
                                          "): no coin pack can be bought");
}
}  // namespace

AppConfig AppConfig::Parse(std::istream& text, const std::string& source) {
    AppConfig config;
    GoodLines good;
    std::string raw;
    // Blank and comment lines are counted too, so the logged number matches the line in the file.
    for (int number = 1; std::getline(text, raw); ++number) {
        // A "#" starts a comment anywhere in the line, so no value can contain one.
        const std::string line = Trimmed(raw.substr(0, raw.find('#')));
        if (!line.empty()) Apply(config, line, source + ":" + std::to_string(number), good);
    }
    // Runs after the last line because a later line may turn a feature back on.
    SayWhatIsOff(config, good);
    return config;
}

AppConfig AppConfig::Read(const std::filesystem::path& file, bool named) {
    std::ifstream in(file);
    if (!in) {
        // Only a file that was asked for by name is reported as unreadable; the default one may
        // simply be absent.
        if (named) eng::Log::Error("Cannot read the configuration " + file.string() + "; the defaults are used");
        return AppConfig{};
    }
    return Parse(in, file.string());
}

AppConfig AppConfig::ForProgram(const std::optional<std::filesystem::path>& named) {
    if (named) return Read(*named, true);
    // Looked up beside the program, so the working folder does not matter.
    return Read(ProgramDirectory() / kFileName, false);
}
