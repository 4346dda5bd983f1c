#pragma once
// The window's sound: the game's sounds played through SDL2_mixer. "bgSound" is the looping
// music; every other sound is a short blip. Without an audio device (a test display, a
// server) nothing is heard and the calls are only recorded, as in headless runs.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <utility>

#include "platform/services.h"

namespace frontend {

class MixerSound : public plat::SoundService {
 public:
  MixerSound();
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  int play(const std::string& sound, double startMs, int loops) override;
  void stopAll() override;
  // Whether a device (possibly a silent one) is open.
  bool open() const { return open_; }

 private:
  Mix_Chunk* chunkFrom(Mix_Chunk* whole, double startMs);

  bool open_ = false;
  Mix_Chunk* music_ = nullptr;
  Mix_Chunk* blip_ = nullptr;
  // The music from a start offset: views into music_, made once per offset.
  std::map<std::pair<Mix_Chunk*, long long>, Mix_Chunk*> offsets_;
};

}  // namespace frontend
