/*
 * Turns a Sound into an Ogg Vorbis file. WriteOgg sets up an Encoder, writes the headers, feeds
 * the samples in blocks and ends with an empty block that closes the stream. The codec turns
 * blocks into packets, the packets gather in the Ogg stream, and its finished pages go to the
 * file. The first failed write stops the work and makes the result false.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace soundgen {
namespace {
constexpr int kBlockFrames = 4096;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The codec's state for one file, torn down in the order it was built.
class Encoder {
public:
    // A refused quality leaves only info_ set up, so the destructor releases the other states only
    // when ok_ is true. info_ needs clearing either way.
    explicit Encoder(float quality) {
        vorbis_info_init(&info_);
        ok_ = vorbis_encode_init_vbr(&info_, 2, kRate, quality) == 0;
        if (!ok_) return;
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 1);
    }
    ~Encoder() {
        if (ok_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
            vorbis_comment_clear(&comment_);
        }
        vorbis_info_clear(&info_);
    }
    // The codec structs hold raw pointers to their own memory and to each other, so a copy would
    // free that memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool ok() const { return ok_; }

    bool WriteHeaders(std::FILE* file) {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        // Flushing forces out even a part-filled page, because Vorbis audio must begin on a fresh
        // page after the headers.
        while (ogg_stream_flush(&stream_, &page))
            if (!WritePage(file, page)) return false;
        return true;
    }

    // Hands over frames [from, from + count); a count of 0 ends the stream.
    bool Encode(const Sound& sound, std::size_t from, std::size_t count, std::FILE* file) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            std::copy_n(sound.left().begin() + static_cast<std::ptrdiff_t>(from), count, buffer[0]);
            std::copy_n(sound.right().begin() + static_cast<std::ptrdiff_t>(from), count, buffer[1]);
        }
        // A count of 0 tells the codec that no more input follows, so it must come once, after the
        // last samples.
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        return Drain(file);
    }

private:
    // Empties the codec after each hand-over. One hand-over may complete several blocks or none;
    // what is left over waits inside the codec for the next call.
    bool Drain(std::FILE* file) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is taken here, since the bitrate manager hands the packets out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                // Unlike a flush, this gives a page only once enough data has gathered or the
                // stream has ended.
                while (ogg_stream_pageout(&stream_, &page))
                    if (!WritePage(file, page)) return false;
            }
        }
        return true;
    }

    static bool WritePage(std::FILE* file, const ogg_page& page) {
        return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
                   static_cast<std::size_t>(page.header_len) &&
               std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
                   static_cast<std::size_t>(page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool ok_ = false;
};
}  // namespace

bool WriteOgg(const Sound& sound, const std::string& path, float quality) {
    Encoder encoder(quality);
    // Checked before the file is opened, so a refused quality does not empty an existing file.
    if (!encoder.ok()) {
        std::fprintf(stderr, "soundgen: the Vorbis encoder refused quality %.2f\n", static_cast<double>(quality));
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"));
    bool written = file && encoder.WriteHeaders(file.get());
    // The last block may be short: 10000 frames go in as 4096, 4096 and 1808.
    for (std::size_t from = 0; written && from < sound.frames(); from += kBlockFrames)
        written = encoder.Encode(sound, from, std::min<std::size_t>(kBlockFrames, sound.frames() - from), file.get());
    written = written && encoder.Encode(sound, 0, 0, file.get());
    if (!written) std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
    return written;
}

}  // namespace soundgen
