#include "frontend/tune.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

constexpr int kRate = 22050;

double noteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// 16-bit mono PCM in a RIFF container.
std::vector<std::uint8_t> wav(const std::vector<float>& samples) {
  std::vector<std::uint8_t> out;
  out.reserve(44 + samples.size() * 2);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  tag("RIFF");
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  for (float s : samples) {
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    put(static_cast<std::uint16_t>(v), 2);
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> backgroundTuneWav() {
  // C, A minor, F, G: two seconds each, every chord swelling in and fading out, so the end
  // meets the start in silence. A soft arpeggio an octave up walks through each chord.
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const double chordSeconds = 2.0, noteSeconds = 0.5;
  const int perChord = static_cast<int>(chordSeconds * kRate);
  std::vector<float> out(4 * perChord, 0.0f);
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < perChord; ++i) {
      double t = static_cast<double>(i) / kRate;
      double swell = std::sin(M_PI * t / chordSeconds);  // 0 at both ends of the chord
      double pad = 0;
      for (int n : chords[k]) pad += std::sin(2 * M_PI * noteHz(n) * t);
      int step = static_cast<int>(t / noteSeconds);
      double since = t - step * noteSeconds;
      int note = chords[k][step % 3] + 12;
      double pluck = std::sin(2 * M_PI * noteHz(note) * t) * std::exp(-since * 6) *
                     std::min(1.0, since * 200) * std::min(1.0, (noteSeconds - since) * 200);
      out[k * perChord + i] = static_cast<float>(0.06 * pad * swell + 0.09 * pluck);
    }
  }
  return wav(out);
}

std::vector<std::uint8_t> blipWav() {
  const double seconds = 0.12;
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    phase += 2 * M_PI * (880 - 1800 * t) / kRate;  // falling a little
    double env = std::exp(-t * 30) * std::min(1.0, t * 400);
    out[i] = static_cast<float>(0.25 * env * std::sin(phase));
  }
  return wav(out);
}

}  // namespace frontend
