// The program's own arguments, one per line of the input.
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CommandLine::Parsed parsed = CommandLine::Parse(WordsOf(data, size));
    // Either a command line or one line of error, never both nor neither.
    if (parsed.line.has_value() == !parsed.error.empty()) std::abort();
    if (parsed.error.find('\n') != std::string::npos) std::abort();
    return 0;
}
