#include "frontend/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "frontend/tune.h"

namespace frontend {

namespace {

// A sound asked to play this many times or more plays until stopped.
constexpr int kForever = 10000;
constexpr int kRate = 44100;

}  // namespace

void MixerSound::openDevice() {
  if (tried_) return;
  tried_ = true;
  // Asking SDL for its devices costs nothing and prints nothing; opening a device that is not
  // there costs a tenth of a second and fills the terminal with the sound library's own lines.
  bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && SDL_GetNumAudioDevices(0) != 0 &&  // -1: the driver cannot list them
      Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) == 0 &&
      Mix_QuerySpec(&rate_, &format_, &channels_)) {
    open_ = true;
  } else {
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::cerr << "sound: no sound device found; the game plays without sound\n";
    pendingMusic_.reset();
    return;
  }
  Mix_AllocateChannels(16);
  if (pendingMusic_) {
    double late = static_cast<double>(SDL_GetTicks64() - pendingMusic_->askedAt);
    start("bgSound", pendingMusic_->startMs + late, pendingMusic_->loops);
    pendingMusic_.reset();
  }
}

MixerSound::~MixerSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : offsets_) Mix_FreeChunk(chunk);  // views: the samples stay
  if (music_.chunk) Mix_FreeChunk(music_.chunk);
  if (blip_.chunk) Mix_FreeChunk(blip_.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::toDeviceFormat(const std::vector<float>& mono, Sound& out) const {
  std::size_t frames = mono.size(), n = frames * static_cast<std::size_t>(channels_);
  if (format_ == AUDIO_S16SYS) {
    out.samples.resize(n * sizeof(Sint16));
    auto* p = reinterpret_cast<Sint16*>(out.samples.data());
    for (std::size_t i = 0; i < frames; ++i) {
      auto v = static_cast<Sint16>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767));
      for (int c = 0; c < channels_; ++c) *p++ = v;
    }
    return true;
  }
  // Another format: SDL converts from one channel of floats.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, rate_, format_, static_cast<Uint8>(channels_),
                        rate_) < 0)
    return false;
  cvt.len = static_cast<int>(frames * sizeof(float));
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cvt.len) * cvt.len_mult);
  std::memcpy(buffer.data(), mono.data(), frames * sizeof(float));
  cvt.buf = buffer.data();
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
  out.samples = std::move(buffer);
  return true;
}

Mix_Chunk* MixerSound::chunkOf(const std::string& sound) {
  bool music = sound == "bgSound";
  Sound& s = music ? music_ : blip_;
  if (!s.chunk && s.samples.empty()) {
    if (toDeviceFormat(music ? backgroundTune(rate_) : blip(rate_), s) && !s.samples.empty())
      s.chunk = Mix_QuickLoad_RAW(s.samples.data(), static_cast<Uint32>(s.samples.size()));
    if (!s.chunk) s.samples.assign(1, 0);  // failed once: not tried again every play
  }
  return s.chunk;
}

Mix_Chunk* MixerSound::chunkFrom(Mix_Chunk* whole, double startMs) {
  if (startMs <= 0) return whole;
  Uint32 frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * static_cast<Uint32>(channels_);
  Uint32 frames = whole->alen / frameBytes;
  if (frames == 0) return whole;
  auto from = static_cast<Uint32>(std::llround(startMs * rate_ / 1000)) % frames;
  if (from == 0) return whole;
  auto key = std::make_pair(whole, static_cast<long long>(from));
  auto& view = offsets_[key];
  if (!view)
    view = Mix_QuickLoad_RAW(whole->abuf + from * frameBytes, (frames - from) * frameBytes);
  return view ? view : whole;
}

void MixerSound::start(const std::string& sound, double startMs, int loops) {
  Mix_Chunk* whole = chunkOf(sound);
  if (!whole) return;
  // Looping goes back to the start offset, as the game's sounds do.
  Mix_Chunk* chunk = chunkFrom(whole, startMs);
  int repeats = loops >= kForever ? -1 : std::max(0, loops - 1);
  Mix_PlayChannel(-1, chunk, repeats);
}

int MixerSound::play(const std::string& sound, double startMs, int loops) {
  int channel = SoundService::play(sound, startMs, loops);
  if (open_)
    start(sound, startMs, loops);
  else if (!tried_ && sound == "bgSound")
    pendingMusic_ = Pending{startMs, loops, SDL_GetTicks64()};
  return channel;
}

void MixerSound::stopAll() {
  SoundService::stopAll();
  pendingMusic_.reset();
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace frontend
