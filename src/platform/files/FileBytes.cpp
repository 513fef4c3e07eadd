/*
 * Loads a whole file in one read: the stream opens at its end, so its position there is the size.
 */
#include "platform/files/FileBytes.h"

#include <fstream>

namespace plat {

eng::AssetBytes ReadFileBytes(const std::filesystem::path& file) {
    eng::AssetBytes read{file.string(), {}};
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0) return read;
    read.bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    // A read that falls short drops everything, never leaving half a file.
    if (!in.read(reinterpret_cast<char*>(read.bytes.data()), size)) read.bytes.clear();
    return read;
}

}  // namespace plat
