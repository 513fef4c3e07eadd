#pragma once
#include <array>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/services/PurchaseService.h"
#include "game/store/ProductId.h"
#include "game/store/StoreConfig.h"

// The program's configuration file, vpoker.cfg beside the program (or the
// file --config names): one "key = value" a line, "#" starts a comment.
// Every key has a default and the last good value given for it wins; an
// unknown key or a bad value logs one error line naming it and is ignored. A
// value that turns a feature off says so in one information line.
struct AppConfig {
    static constexpr const char* kFileName = "vpoker.cfg";

    StoreConfig store;
    eng::AppStore appStore = eng::AppStore::NotSpecified;
    std::optional<eng::InitializationFailureReason> purchaseInitFailure;
    // The price shown for each coin pack, in ProductId order.
    std::array<std::string, 8> prices{"$0.99", "$1.99", "$4.99", "$9.99", "$19.99", "$49.99", "$0.99", "$4.99"};

    // The file named on the command line, or vpoker.cfg beside the program.
    static AppConfig ForProgram(const std::optional<std::filesystem::path>& named);
    // A missing file is no error unless it was asked for by name.
    static AppConfig Read(const std::filesystem::path& file, bool named);
    static AppConfig Parse(std::istream& text, const std::string& source);
};
