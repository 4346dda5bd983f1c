/*
 * Plays the game's sounds through SDL2_mixer, on top of the bookkeeping in the base SoundService.
 * The constructor opens a device and loads two WAVs held in memory; play() picks one, chunkFrom()
 * moves its start, and the mixer loops the result. open_ guards the mixer calls, so without a
 * device only the base class acts.
 */
#include "frontend/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "frontend/tune.h"

namespace frontend {

namespace {

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // Undoes the init so that the second attempt starts the subsystem anew; SDL reads the driver
    // hint at that point.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // No usable sound card: the silent driver still runs the mixer, so playing keeps its timing.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return false;
}

// The final 1 lets the mixer close the SDL_RWops. The samples are decoded into the chunk's own
// buffer, so wav need not outlive the call.
Mix_Chunk* load(const std::vector<std::uint8_t>& wav) {
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

// A sound asked to play this many times or more plays until stopped.
constexpr int kForever = 10000;

}  // namespace

MixerSound::MixerSound() {
  open_ = openDevice();
  if (!open_) {
    std::cerr << "sound: no audio device (" << SDL_GetError() << "); playing silently\n";
    return;
  }
  Mix_AllocateChannels(16);
  music_ = load(backgroundTuneWav());
  blip_ = load(blipWav());
}

MixerSound::~MixerSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : offsets_) Mix_FreeChunk(chunk);  // views: the samples stay
  if (music_) Mix_FreeChunk(music_);
  if (blip_) Mix_FreeChunk(blip_);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns a chunk that begins startMs into whole, sharing its samples. In 16-bit stereo at 44100
// Hz a frame is 4 bytes, so 1500 ms skips 66150 frames, or 264600 bytes. An offset past the end
// wraps round.
Mix_Chunk* MixerSound::chunkFrom(Mix_Chunk* whole, double startMs) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (startMs <= 0 || !Mix_QuerySpec(&freq, &format, &channels)) return whole;
  Uint32 frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  Uint32 frames = whole->alen / frameBytes;
  auto from = static_cast<Uint32>(std::llround(startMs * freq / 1000)) % frames;
  if (from == 0) return whole;
  auto key = std::make_pair(whole, static_cast<long long>(from));
  auto& view = offsets_[key];
  // A view that could not be made stays null in the map, so the next call tries again; meanwhile
  // the whole sound plays.
  if (!view)
    view = Mix_QuickLoad_RAW(whole->abuf + from * frameBytes, (frames - from) * frameBytes);
  return view ? view : whole;
}

// The channel returned is the base class's number, not the one the mixer picks.
int MixerSound::play(const std::string& sound, double startMs, int loops) {
  int channel = SoundService::play(sound, startMs, loops);
  Mix_Chunk* whole = sound == "bgSound" ? music_ : blip_;
  if (!open_ || !whole) return channel;
  // Looping goes back to the start offset, as the game's sounds do.
  Mix_Chunk* chunk = chunkFrom(whole, startMs);
  // The mixer counts extra repeats: loops 3 becomes 2, while 0 and 1 both play once.
  int repeats = loops >= kForever ? -1 : std::max(0, loops - 1);
  Mix_PlayChannel(-1, chunk, repeats);
  return channel;
}

void MixerSound::stopAll() {
  SoundService::stopAll();
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace frontend
