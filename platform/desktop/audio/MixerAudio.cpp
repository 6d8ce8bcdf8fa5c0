/*
 * Turns each call into a command that one worker thread runs in order, so SDL_mixer and the
 * playing state need no lock and callers do not wait. Loading returns a sound that is still empty
 * and gets filled on the worker; a later play command finds it ready because it is queued behind.
 * When the device did not open, commands are dropped and sounds stay empty.
 */
#include "platform/desktop/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/desktop/Owned.h"
#include "platform/engine/resource/Missing.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

/// Kept by us, because SDL_mixer does not close it after every failure.
using Reader = Owned<SDL_RWops, SDL_RWclose>;

/// Decoded while it plays, from bytes that must stay where they are.
struct Music : engine::Sound {
  // The order of these members matters: they are destroyed from the last up, so the stream goes
  // before its reader, and the reader before the bytes.
  std::string bytes;
  Reader reader;
  Owned<Mix_Music, Mix_FreeMusic> stream;
};

struct Effect : engine::Sound {
  Owned<Mix_Chunk, Mix_FreeChunk> samples;
};

Reader readerOf(const std::string& bytes) {
  return Reader(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// SDL_mixer counts the extra turns: -1 repeats without end, 0 plays once.
int repeats(bool loop) { return loop ? -1 : 0; }

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudio::MixerAudio() {
  // Goes straight to the worker, because `post` would drop it while `_isOpen` is still false.
  _worker.post([this] { open(); });
}

MixerAudio::~MixerAudio() {
  post([this] { close(); });
  // Bypasses `post` so that it runs even without a device.
  _worker.post(SDL_TLSCleanup);  // SDL does this itself only for threads that it started.
}

std::shared_ptr<engine::Sound> MixerAudio::loadMusic(const std::string& name, std::string bytes) {
  auto music = std::make_shared<Music>();
  music->bytes = std::move(bytes);
  post([music, name] {
    music->reader = readerOf(music->bytes);
    // SDL_FALSE leaves closing the reader to `Music`, which keeps it open because the stream reads
    // on during playback.
    music->stream.reset(Mix_LoadMUS_RW(music->reader.get(), SDL_FALSE));
    if (!music->stream) engine::logMissing("sound", name);
  });
  return music;
}

std::shared_ptr<engine::Sound> MixerAudio::loadEffect(const std::string& name, std::string bytes) {
  auto effect = std::make_shared<Effect>();
  post([effect, name, bytes = std::move(bytes)] {
    // An effect is decoded whole here, so its reader and bytes need not outlive this command.
    effect->samples.reset(Mix_LoadWAV_RW(readerOf(bytes).get(), SDL_FALSE));
    if (!effect->samples) engine::logMissing("sound", name);
  });
  return effect;
}

void MixerAudio::playMusic(std::shared_ptr<engine::Sound> music, bool loop) {
  post([this, music = std::move(music), loop] {
    // The old music stops before its reference is replaced, which may free it. If the new one
    // could not be decoded, silence follows.
    Mix_HaltMusic();
    _music = music;
    if (const auto& stream = static_cast<Music&>(*music).stream) Mix_PlayMusic(stream.get(), repeats(loop));
  });
}

void MixerAudio::stopMusic() {
  post([this] {
    Mix_HaltMusic();
    _music.reset();
  });
}

void MixerAudio::setMusicPaused(bool paused) { post(paused ? Mix_PauseMusic : Mix_ResumeMusic); }

void MixerAudio::playEffect(engine::EffectId id, std::shared_ptr<engine::Sound> effect, bool loop) {
  post([this, id, effect = std::move(effect), loop] {
    // The result is -1 when all channels are busy or the samples are null, and the effect is then
    // skipped.
    const int channel = Mix_PlayChannel(kAnyChannel, static_cast<Effect&>(*effect).samples.get(), repeats(loop));
    // Holding the sound here keeps its samples alive while the channel plays them, even if the
    // caller lets go.
    if (channel >= 0) _voices[channel] = {id, effect};
  });
}

void MixerAudio::stopEffect(engine::EffectId id) {
  post([this, id] {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      // A voice stays listed after its sound has ended; halting a quiet channel does nothing.
      if (_voices[channel].id == id) Mix_HaltChannel(channel);
    }
  });
}

void MixerAudio::stopAllEffects() {
  post([this] {
    Mix_HaltChannel(kAllChannels);
    _voices = {};
  });
}

void MixerAudio::setVolumes(float music, float effects) {
  post([music, effects] {
    Mix_VolumeMusic(mixerVolume(music));
    Mix_Volume(kAllChannels, mixerVolume(effects));
  });
}

void MixerAudio::open() {
  // No change of format is allowed: a resampler that restarts with each turn of a loop would click.
  _isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
  if (!_isOpen) return engine::log("Playing without sound: ", SDL_GetError());
  Mix_AllocateChannels(kChannelCount);
}

void MixerAudio::close() {
  _music.reset();
  _voices = {};
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::post(std::function<void()> command) {
  _worker.post([this, command = std::move(command)] {
    // Checked on the worker, behind `open` in the queue, so the answer is settled by then.
    if (_isOpen) command();
  });
}

}  // namespace desktop
