#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;

// Speaker gains for a place between the speakers (-1 left .. 1 right), with
// equal power so a sound is as loud wherever it sits.
struct Pan {
    float left, right;
    static Pan At(float place);
};

// A stereo sample buffer. A looping one folds everything written past its
// end back onto its start, so a note ringing over the loop point carries on
// at the beginning and the loop wraps without a seam.
class Sound {
public:
    Sound(double seconds, bool loops);

    std::size_t frames() const { return left_.size(); }
    bool loops() const { return loops_; }
    double seconds() const { return static_cast<double>(frames()) / kRate; }

    void Add(std::int64_t frame, float value, Pan pan) { AddStereo(frame, value * pan.left, value * pan.right); }
    void AddStereo(std::int64_t frame, float left, float right);
    // Mixes another sound in, scaled, from the given frame on.
    void Mix(const Sound& other, std::int64_t atFrame, float gain = 1);
    void Scale(float gain);
    // Drops what is quieter than the threshold at the end and fades out the last milliseconds.
    void TrimTail(float threshold, double fadeSeconds);

    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

private:
    std::vector<float> left_, right_;
    bool loops_;
};

inline std::int64_t FrameAt(double seconds) { return static_cast<std::int64_t>(seconds * kRate + 0.5); }

}  // namespace soundgen
