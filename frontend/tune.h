#pragma once
// The game ships no sound files: its music and its click are made here, as mono samples in
// -1..1 at the rate the sound device plays, so that the mixer plays them as they are.
#include <vector>

namespace frontend {

// A gentle tune of soft sine-wave chords, eight seconds long, that loops without a seam.
std::vector<float> backgroundTune(int rate);
// A short soft blip.
std::vector<float> blip(int rate);

}  // namespace frontend
