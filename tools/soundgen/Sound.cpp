/*
 * Holds the stereo buffer's arithmetic: adding single samples, mixing whole sounds, scaling and
 * trimming. Looping sounds wrap positions outside the buffer, others drop them. Both channels keep
 * the same length, which is never zero.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// At least one frame is kept, even for zero or negative seconds, because the wrapping divides by
// the frame count.
Sound::Sound(double seconds, bool loops)
    : left_(static_cast<std::size_t>(std::max<std::int64_t>(1, FrameAt(seconds)))),
      right_(left_.size()),
      loops_(loops) {}

void Sound::AddStereo(std::int64_t frame, float left, float right) {
    const auto count = static_cast<std::int64_t>(frames());
    if (loops_) {
        frame %= count;
        // The remainder keeps the sign of a negative frame: with 100 frames, -1 becomes 99.
        if (frame < 0) frame += count;
    } else if (frame < 0 || frame >= count) {
        return;
    }
    left_[static_cast<std::size_t>(frame)] += left;
    right_[static_cast<std::size_t>(frame)] += right;
}

Pan Pan::At(float place) {
    // Maps -1..1 to a quarter circle. The centre gives 1 on both sides, hard left about 1.41 and
    // 0.
    const float angle = (std::clamp(place, -1.0f, 1.0f) + 1) * 0.25f * 3.14159265f;
    return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

void Sound::Mix(const Sound& other, std::int64_t atFrame, float gain) {
    // In runs that need no wrapping or bounds check per sample.
    const auto count = static_cast<std::int64_t>(frames());
    std::int64_t from = 0;
    // Each pass copies up to the nearer end of the two buffers. Mixing 250 frames at 70 into a
    // loop of 100 takes runs of 30, 100, 100 and 20.
    while (from < static_cast<std::int64_t>(other.frames())) {
        std::int64_t at = atFrame + from;
        if (loops_) at = ((at % count) + count) % count;
        if (at < 0) {
            // Skips the part of the other sound that lies before the start.
            from -= at;
            continue;
        }
        if (at >= count) return;
        const std::int64_t run = std::min(count - at, static_cast<std::int64_t>(other.frames()) - from);
        for (std::int64_t i = 0; i < run; ++i) {
            left_[static_cast<std::size_t>(at + i)] += other.left_[static_cast<std::size_t>(from + i)] * gain;
            right_[static_cast<std::size_t>(at + i)] += other.right_[static_cast<std::size_t>(from + i)] * gain;
        }
        from += run;
    }
}

void Sound::Scale(float gain) {
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

void Sound::TrimTail(float threshold, double fadeSeconds) {
    std::size_t end = frames();
    while (end > 1 && std::abs(left_[end - 1]) < threshold && std::abs(right_[end - 1]) < threshold) --end;
    left_.resize(end);
    right_.resize(end);
    // Rendered notes are kept for re-use: give back the room they no longer need.
    left_.shrink_to_fit();
    right_.shrink_to_fit();
    const std::size_t fade = std::min(end, static_cast<std::size_t>(FrameAt(fadeSeconds)));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the very last frame becomes exactly zero.
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        left_[end - 1 - i] *= gain;
        right_[end - 1 - i] *= gain;
    }
}

}  // namespace soundgen
