#pragma once
// The game ships no sound files: its music and its click are made here, as WAV file images
// that SDL2_mixer loads like files.
#include <cstdint>
#include <vector>

namespace frontend {

// A gentle tune of soft sine-wave chords, a few seconds long, that loops without a seam.
std::vector<std::uint8_t> backgroundTuneWav();
// A short soft blip.
std::vector<std::uint8_t> blipWav();

}  // namespace frontend
