#include "Room.h"

#include <array>

#include "Dsp.h"

namespace soundgen {
namespace {
// Four damped feedback combs into two all-passes per channel; the right side
// is a little longer than the left, which spreads the room.
constexpr std::array<double, 4> kCombMs{29.7, 37.1, 41.1, 43.7};
constexpr std::array<double, 2> kAllPassMs{5.0, 1.7};
constexpr double kSpreadMs = 0.6;
constexpr float kFeedback = 0.8f, kDamping = 0.35f, kAllPassGain = 0.6f;

int Frames(double ms) { return static_cast<int>(ms * kRate / 1000); }

class Delay {
public:
    explicit Delay(int frames) : line_(static_cast<std::size_t>(frames)) {}
    float Read() const { return line_[at_]; }
    void Write(float x) {
        line_[at_] = x;
        if (++at_ == line_.size()) at_ = 0;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
};

class Comb {
public:
    explicit Comb(int frames) : delay_(frames) {}
    float Process(float x) {
        const float out = delay_.Read();
        damped_ += kDamping * (out - damped_);
        delay_.Write(x + damped_ * kFeedback);
        return out;
    }

private:
    Delay delay_;
    float damped_ = 0;
};

class AllPass {
public:
    explicit AllPass(int frames) : delay_(frames) {}
    float Process(float x) {
        const float held = delay_.Read();
        const float out = held - kAllPassGain * x;
        delay_.Write(x + kAllPassGain * held);
        return out;
    }

private:
    Delay delay_;
};

class Channel {
public:
    explicit Channel(double spreadMs) {
        for (double ms : kCombMs) combs_.emplace_back(Frames(ms + spreadMs));
        for (double ms : kAllPassMs) allPasses_.emplace_back(Frames(ms + spreadMs));
    }
    float Process(float x) {
        float sum = 0;
        for (Comb& comb : combs_) sum += comb.Process(x);
        for (AllPass& pass : allPasses_) sum = pass.Process(sum);
        return sum / static_cast<float>(combs_.size());
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

void Reverberate(const std::vector<float>& dry, std::vector<float>& out, double spreadMs, float wet, bool loops) {
    Channel room(spreadMs);
    // A loop is run through twice: the first pass fills the room with the
    // end of the loop, the second is what is kept.
    if (loops)
        for (float x : dry) room.Process(x);
    for (std::size_t i = 0; i < dry.size(); ++i) out[i] += wet * room.Process(dry[i]);
}
}  // namespace

void AddRoom(Sound& sound, float wet) {
    // Both sides hear the sum, as in a real room.
    std::vector<float> dry(sound.frames());
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] = 0.5f * (sound.left()[i] + sound.right()[i]);
    Reverberate(dry, sound.left(), 0, wet, sound.loops());
    Reverberate(dry, sound.right(), kSpreadMs, wet, sound.loops());
}

}  // namespace soundgen
