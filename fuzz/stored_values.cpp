// Any value under the player's keys, as another program or a damaged file may
// leave it: what loads is always within its range.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/SettingsAccess.h"
#include "engine/services/SettingsReader.h"

namespace {
void Plant(eng::ISettingsStore& store, const std::string& key, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) return store.SetString(key, rest);
    std::int32_t number = 0;
    std::memcpy(&number, rest.data(), std::min(rest.size(), sizeof number));
    store.SetInt(key, number);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto store = std::make_shared<eng::MemorySettingsStore>();
    eng::Settings::Install(store);
    for (const char* key : {"totalCoins", "playerLevel", "playerExp", "isSoundOn"}) Plant(*store, key, data, size);

    using eng::SettingsReader;
    const std::int64_t coins = SettingsReader::DecimalText("totalCoins", 20000, 0, std::numeric_limits<std::int64_t>::max());
    const std::int32_t level = SettingsReader::Int("playerLevel", 1, 1, 120);
    const std::int32_t exp = SettingsReader::Int("playerExp", 0, 0, 260);
    const std::int32_t sound = SettingsReader::OneOf("isSoundOn", 1, {1, -1});
    if (coins < 0 || level < 1 || level > 120 || exp < 0 || exp > 260 || (sound != 1 && sound != -1)) std::abort();
    // Each value that loaded other than it was stored says so in at most one line.
    if (eng::Log::Drain().size() > 4) std::abort();
    return 0;
}
