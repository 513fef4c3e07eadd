// The arguments of `eval` and `paytable`, one per line of the input.
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "FuzzInput.h"
#include "app/EvalCommand.h"
#include "app/PaytableCommand.h"

namespace {
// A command answers on one stream: output and status 0, or an error and a status other than 0.
void Check(int (*command)(const std::vector<std::string>&, std::ostream&, std::ostream&),
           const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = command(args, out, err);
    if ((status == 0) != err.str().empty()) std::abort();
    if (status != 0 && !out.str().empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = WordsOf(data, size);
    Check(RunEvalCommand, args);
    Check(RunPaytableCommand, args);
    return 0;
}
