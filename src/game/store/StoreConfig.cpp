/*
 * Keeps one configuration in the current runtime context, which Install replaces and Current
 * reads, and checks package names part by part.
 */
#include "game/store/StoreConfig.h"

#include "engine/core/RuntimeContext.h"

namespace {
StoreConfig& Installed() { return eng::RuntimeContext::Current().Get<StoreConfig>(); }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsPackagePart(const std::string& part) {
    // The empty test comes first because front() needs a character; it also rejects "a..b" and a
    // trailing dot.
    if (part.empty() || !IsLetter(part.front())) return false;
    for (char c : part)
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    return true;
}
}  // namespace

const StoreConfig& StoreConfig::Current() { return Installed(); }
void StoreConfig::Install(StoreConfig config) { Installed() = std::move(config); }

bool StoreConfig::IsPackageName(const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        // With no further dot the count is huge and substr stops at the end of the text. "com.a1"
        // passes, "com.1a" fails on its second part.
        if (!IsPackagePart(text.substr(start, dot - start))) return false;
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}
