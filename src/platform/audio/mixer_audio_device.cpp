/*
 * Plays clips through SDL_mixer, either as samples decoded whole onto a mixer channel or as the
 * single music stream. The device holds what the playbacks share: who owns which channel, who owns
 * the stream, and a cache of decoded samples. A playback can lose its channel or the stream to
 * another without being told, so it checks its ownership before it touches the mixer. Playbacks
 * keep a reference to the device, which therefore has to outlive them.
 */
#include "platform/audio/mixer_audio_device.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/core/log.h"

namespace platform {
namespace {

/// The rate of the baked clips. Should the card want another, SDL converts on its own thread.
constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// At 44100 samples a second for each speaker, this is about 23 milliseconds of sound a buffer.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

using engine::AudioClip;
using engine::Decoding;
using Chunk = std::shared_ptr<Mix_Chunk>;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.3 becomes 38. Nothing is clamped here.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ReportUnreadable(const AudioClip& clip) {
    engine::LogError("Cannot decode {}: {}", clip.File(), Mix_GetError());
}

class MixerAudioDevice : public engine::AudioDevice {
public:
    ~MixerAudioDevice() override {
        // Freeing a chunk makes SDL_mixer stop the channels that play it, so the samples go while
        // the mixer is still open.
        channels.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<engine::Playback> Open(std::shared_ptr<const AudioClip> clip, Decoding decoding) override;

    /// The clip's samples, shared with whoever else holds them. Null when the file cannot be decoded.
    Chunk Decode(const AudioClip& clip) {
        // The cache holds weak pointers, so it keeps no samples alive. A file that was not seen
        // before and one whose samples have been freed both give null here, and are loaded; a file
        // that failed is tried again on the next call.
        Chunk chunk = decoded[clip.File()].lock();
        if (chunk) return chunk;
        if (Mix_Chunk* samples = Mix_LoadWAV(clip.File().c_str())) {
            decoded[clip.File()] = chunk = Chunk(samples, Mix_FreeChunk);
        } else {
            ReportUnreadable(clip);
        }
        return chunk;
    }

    /// Gives the playback a channel that is not sounding, and holds the samples for as long as it does.
    int Claim(const engine::Playback* owner, Chunk chunk) {
        // An index in channels is also the mixer's channel number. Mix_Playing counts a paused
        // channel as playing, so a paused sound keeps its place, while a finished one gives up its
        // owner and samples here. If channels 0 and 1 both sound, channel 2 is added.
        for (int channel = 0; channel < std::ssize(channels); ++channel) {
            if (!Mix_Playing(channel)) channels[channel] = {};
        }
        auto free = std::ranges::find(channels, nullptr, &Channel::owner);
        if (free == channels.end()) {
            free = channels.emplace(free);
            Mix_AllocateChannels(static_cast<int>(channels.size()));
        }
        *free = {owner, std::move(chunk)};
        return static_cast<int>(free - channels.begin());
    }

    bool Owns(const engine::Playback* owner, int channel) const {
        // The list does not shrink, so an old channel number stays a valid index; once the channel
        // has passed to another playback, the owner no longer matches.
        return channel >= 0 && channels[channel].owner == owner;
    }

    void Release(int channel) {
        // Another playback may hold the same samples, so letting go of them would not by itself
        // silence the channel.
        Mix_HaltChannel(channel);
        channels[channel] = {};
    }

    /// The mixer has a single stream, which goes to whoever asked for it last.
    const engine::Playback* streamOwner = nullptr;

private:
    struct Channel {
        const engine::Playback* owner = nullptr;
        Chunk chunk;
    };

    std::vector<Channel> channels;
    std::map<std::string, std::weak_ptr<Mix_Chunk>> decoded;
};

/// Plays decoded samples on a channel that it has only while they sound.
class ChannelPlayback : public engine::Playback {
public:
    ChannelPlayback(MixerAudioDevice& device, std::shared_ptr<const AudioClip> clip, Decoding decoding)
        : device(device), clip(std::move(clip)) {
        // Other clips are decoded at Play, and their samples may be freed once the channel is
        // given up. The member is named through this because the parameter of the same name has
        // been moved from.
        if (decoding == Decoding::Ahead) keptSamples = device.Decode(*this->clip);
    }
    // Without this the device would keep a dangling owner, which a new playback at the same
    // address could be mistaken for.
    ~ChannelPlayback() override { ChannelPlayback::Stop(); }

    void Play(bool loop) override {
        // A paused sound goes on where it was, with the looping it was started with; otherwise
        // Play starts from the beginning.
        if (HasChannel() && Mix_Paused(channel)) return Mix_Resume(channel);
        Stop();
        const Chunk chunk = device.Decode(*clip);
        if (!chunk) return;
        channel = device.Claim(this, chunk);
        // The channel may still have the volume of its last user.
        Mix_Volume(channel, volume);
        Mix_PlayChannel(channel, chunk.get(), loop ? kForever : 0);
    }

    void Pause() override {
        if (HasChannel()) Mix_Pause(channel);
    }

    void Stop() override {
        if (HasChannel()) device.Release(channel);
    }

    // SDL_mixer cannot seek within a channel, so the request is ignored.
    void Seek(double) override {}

    void SetVolume(float value) override {
        volume = MixerVolume(value);
        if (HasChannel()) Mix_Volume(channel, volume);
    }

    bool IsPlaying() const override { return HasChannel() && Mix_Playing(channel) && !Mix_Paused(channel); }

private:
    bool HasChannel() const { return device.Owns(this, channel); }

    MixerAudioDevice& device;
    std::shared_ptr<const AudioClip> clip;
    Chunk keptSamples;
    int channel = -1;
    int volume = MIX_MAX_VOLUME;
};

// Keeps its file open from construction to destruction, but sounds only while it is the device's
// streamOwner.
class StreamPlayback : public engine::Playback {
public:
    StreamPlayback(MixerAudioDevice& device, const AudioClip& clip)
        : device(device), music(Mix_LoadMUS(clip.File().c_str()), Mix_FreeMusic) {
        if (!music) ReportUnreadable(clip);
    }
    ~StreamPlayback() override { StreamPlayback::Stop(); }

    void Play(bool loop) override {
        if (!music) return;
        // Taking over needs no word to the previous owner, whose HasStream turns false as
        // streamOwner changes. Only this playback's own paused stream skips the restart.
        if (!HasStream() || !Mix_PausedMusic()) {
            Mix_HaltMusic();
            device.streamOwner = this;
            Mix_VolumeMusic(volume);
            // Music counts how often it is played, so 1 is once; for a channel the number counts
            // repeats, and once is 0.
            Mix_PlayMusic(music.get(), loop ? kForever : 1);
        }
        Mix_ResumeMusic();
    }

    void Pause() override {
        if (IsPlaying()) Mix_PauseMusic();
    }

    void Stop() override {
        if (!HasStream()) return;
        Mix_HaltMusic();
        device.streamOwner = nullptr;
    }

    void Seek(double seconds) override {
        // A position asked for without owning the stream is not remembered for the next Play.
        if (HasStream()) Mix_SetMusicPosition(seconds);
    }

    void SetVolume(float value) override {
        volume = MixerVolume(value);
        if (HasStream()) Mix_VolumeMusic(volume);
    }

    bool IsPlaying() const override { return HasStream() && Mix_PlayingMusic() && !Mix_PausedMusic(); }

private:
    bool HasStream() const { return device.streamOwner == this; }

    MixerAudioDevice& device;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
    int volume = MIX_MAX_VOLUME;
};

std::unique_ptr<engine::Playback> MixerAudioDevice::Open(std::shared_ptr<const AudioClip> clip, Decoding decoding) {
    if (decoding == Decoding::Streamed) return std::make_unique<StreamPlayback>(*this, *clip);
    return std::make_unique<ChannelPlayback>(*this, std::move(clip), decoding);
}

/// SDL picks its sample converters the first time that one is asked for. Left to the mixing thread, that can race with
/// a clip being decoded here, and every later decode then fails; so they are picked before that thread starts.
void ChooseSampleConverters() {
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, kSampleRate, AUDIO_S16SYS, kSpeakers, kSampleRate);
}

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    ChooseSampleConverters();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0) return true;
    // No device exists yet whose destructor would undo the earlier steps.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<engine::AudioDevice> OpenAudioDevice(const engine::Clock& clock) {
    if (OpenMixer()) return std::make_unique<MixerAudioDevice>();
    engine::LogWarning("No audio device, so the game will be silent: {}", SDL_GetError());
    return std::make_unique<engine::SilentAudioDevice>(clock);
}

}  // namespace platform
