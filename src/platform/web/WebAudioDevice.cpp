/*
 * Plays one music track and many short clips through the page's Web Audio. The C++ side keeps
 * sound ids, the music volume and the mute flags; the page's object holds the audio graph and the
 * decoded buffers. OpenContext has to succeed first, since the other page functions use the object
 * it makes. A load answers with an id at once and its buffer arrives later, so playing has to cope
 * with an empty slot.
 */
#include "platform/web/WebAudioDevice.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/services/Log.h"

namespace plat::web {
namespace {
// The sound the page plays lives in Module.vpAudio: the context, a gain
// node per player, the decoded buffers by id, the track and the clips sounding.
EM_JS(int, OpenContext, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const ctx = new Context();
    const audio = Module['vpAudio'] = {
        ctx: ctx, music: ctx.createGain(), clips: ctx.createGain(), buffers: [],
        track: null, source: null, playing: false, sounding: new Set(), touched: false
    };
    audio.music.connect(ctx.destination);
    audio.clips.connect(ctx.destination);
    const resume = function() { if (audio.touched && !document.hidden) ctx.resume(); };
    const touch = function() { audio.touched = true; resume(); };
    ['pointerdown', 'touchend', 'keydown'].forEach(function(type) { window.addEventListener(type, touch, true); });
    document.addEventListener('visibilitychange', function() { document.hidden ? ctx.suspend() : resume(); });
    audio.startTrack = function() {
        // Serves a new track, a stop and a late decode alike: it ends the old source, then starts
        // whatever audio.track names, or nothing while that buffer is missing.
        const track = audio.track;
        // The handler is taken off before the stop, so the old source's end cannot mark the new
        // track as finished.
        if (audio.source) { audio.source.onended = null; audio.source.stop(); audio.source = null; }
        if (!track || !audio.buffers[track.id]) return;
        const source = ctx.createBufferSource();
        source.buffer = audio.buffers[track.id];
        source.loop = track.loop;
        source.connect(audio.music);
        source.onended = function() { if (audio.source === source) { audio.source = null; audio.playing = false; } };
        source.start();
        audio.source = source;
    };
    return 1;
});

// The id is the slot's index, reserved with null before the fetch, so loads may finish in any
// order: the third load gets id 2 whichever file arrives first. A failed fetch or decode leaves
// the slot null and the sound silent.
EM_JS(int, LoadSound, (const char* path), {
    const audio = Module['vpAudio'];
    const id = audio.buffers.length;
    const url = UTF8ToString(path);
    audio.buffers.push(null);
    fetch(url)
        .then(function(response) { if (!response.ok) throw new Error('HTTP ' + response.status); return response.arrayBuffer(); })
        .then(function(bytes) { return audio.ctx.decodeAudioData(bytes); })
        .then(function(buffer) {
            audio.buffers[id] = buffer;
            // A track stopped or replaced during the decode must not start now, hence both tests.
            if (audio.track && audio.track.id === id && audio.playing) audio.startTrack();
        })
        .catch(function(error) { console.info('no sound at ' + url + ' (' + error.message + ')'); });
    return id;
});

// playing turns true even before the buffer is decoded; that is how the load knows the track is
// still wanted.
EM_JS(void, PlayTrack, (int id, int loop), {
    const audio = Module['vpAudio'];
    audio.track = { id: id, loop: !!loop };
    audio.playing = true;
    audio.startTrack();
});

// With track null, startTrack only stops the old source and returns.
EM_JS(void, StopTrack, (), {
    const audio = Module['vpAudio'];
    audio.track = null;
    audio.playing = false;
    audio.startTrack();
});

EM_JS(int, TrackPlaying, (), { return Module['vpAudio'].playing ? 1 : 0; });

EM_JS(void, SetGain, (int music, double gain), {
    const audio = Module['vpAudio'];
    (music ? audio.music : audio.clips).gain.value = gain;
});

// With channels at 32, a 33rd clip is dropped instead of cutting off an older one. The clip's own
// volume multiplies with the gain shared by the clips.
EM_JS(void, StartClip, (int id, double volume, int channels), {
    const audio = Module['vpAudio'];
    const buffer = audio.buffers[id];
    if (!buffer || audio.sounding.size >= channels) return;
    const source = audio.ctx.createBufferSource();
    const gain = audio.ctx.createGain();
    source.buffer = buffer;
    gain.gain.value = volume;
    source.connect(gain).connect(audio.clips);
    source.onended = function() { audio.sounding.delete(source); };
    audio.sounding.add(source);
    source.start();
});

// Clearing the set here frees the channels at once, without waiting for the sources to report
// their end.
EM_JS(void, SilenceClips, (), {
    const audio = Module['vpAudio'];
    audio.sounding.forEach(function(source) { source.onended = null; source.stop(); });
    audio.sounding.clear();
});

class WebSound final : public eng::AudioClip {
public:
    WebSound(const std::string& path, int id) : AudioClip(path), id_(id) {}
    int id() const { return id_; }

private:
    int id_;
};

// Null for an empty pointer or a clip of another device; callers take that as no sound.
const WebSound* SoundOf(const eng::AudioClipPtr& clip) { return dynamic_cast<const WebSound*>(clip.get()); }
}  // namespace

std::shared_ptr<eng::IAudioDevice> WebAudioDevice::Open() {
    if (!OpenContext()) {
        eng::Log::Info("Audio: this browser has no Web Audio, playing silently.");
        return std::make_shared<eng::NullAudioDevice>();
    }
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<WebAudioDevice>(new WebAudioDevice());
}

eng::AudioClipPtr WebAudioDevice::Load(const std::string& path) {
    return std::make_shared<WebSound>(path, LoadSound(path.c_str()));
}

void WebAudioDevice::PlayMusic(const eng::AudioClipPtr& clip, bool loop) {
    const WebSound* sound = SoundOf(clip);
    if (!sound) return StopMusic();
    // Set before the start, so the track's first moment already has the right volume.
    ApplyMusicVolume();
    PlayTrack(sound->id(), loop ? 1 : 0);
}

void WebAudioDevice::StopMusic() { StopTrack(); }

bool WebAudioDevice::IsMusicPlaying() const { return TrackPlaying() != 0; }

void WebAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void WebAudioDevice::SetMusicMute(bool mute) {
    musicMute_ = mute;
    ApplyMusicVolume();
}

// Muting only sends a gain of 0: the track runs on, and musicVolume_ keeps, say, 0.4 for the
// unmute.
void WebAudioDevice::ApplyMusicVolume() const { SetGain(1, musicMute_ ? 0 : musicVolume_); }

void WebAudioDevice::PlayClip(const eng::AudioClipPtr& clip, float volume) {
    const WebSound* sound = SoundOf(clip);
    if (!sound || clipMute_) return;
    StartClip(sound->id(), std::clamp(volume, 0.0f, 1.0f), kChannels);
}

void WebAudioDevice::SetClipMute(bool mute) {
    clipMute_ = mute;
    if (mute) SilenceClips();
}

}  // namespace plat::web
