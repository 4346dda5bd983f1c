#pragma once
// The window's sound: the game's sounds played through SDL2_mixer. "bgSound" is the looping
// music; every other sound is a short blip. The device is opened once the window shows its
// first frame, so that start-up does not wait for it; music asked for before then starts when
// it opens, where it would have been by then. Without a sound device (a test display, a
// server) nothing is heard, one line says so, and the calls are only recorded, as in headless
// runs.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace frontend {

class MixerSound : public plat::SoundService {
 public:
  MixerSound() = default;
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Opens the sound device, once; where SDL lists none the game stays silent at once.
  void openDevice();
  int play(const std::string& sound, double startMs, int loops) override;
  void stopAll() override;
  // Whether a device is open.
  bool open() const { return open_; }

 private:
  struct Sound {
    std::vector<std::uint8_t> samples;  // in the device's own format: played as they are
    Mix_Chunk* chunk = nullptr;
  };
  // The sound made at the device's rate the first time it is played.
  Mix_Chunk* chunkOf(const std::string& sound);
  bool toDeviceFormat(const std::vector<float>& mono, Sound& out) const;
  Mix_Chunk* chunkFrom(Mix_Chunk* whole, double startMs);
  void start(const std::string& sound, double startMs, int loops);

  bool tried_ = false, open_ = false;
  int rate_ = 0, channels_ = 0;
  Uint16 format_ = 0;
  Sound music_, blip_;
  // Music asked for before the device opened: its start offset, loops and when it was asked.
  struct Pending {
    double startMs;
    int loops;
    std::uint64_t askedAt;
  };
  std::optional<Pending> pendingMusic_;
  // The music from a start offset: views into the whole music, made once per offset.
  std::map<std::pair<Mix_Chunk*, long long>, Mix_Chunk*> offsets_;
};

}  // namespace frontend
