#include "frontend/tune.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

double noteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A sine wave stepped a sample at a time by turning a point round the circle: the same wave
// as calling sin for every sample, some twenty times faster.
class Sine {
 public:
  Sine(double hz, int rate, double phase = 0)
      : s_(std::sin(phase)),
        c_(std::cos(phase)),
        ds_(std::sin(2 * M_PI * hz / rate)),
        dc_(std::cos(2 * M_PI * hz / rate)) {}
  double next() {
    double v = s_;
    double s = s_ * dc_ + c_ * ds_, c = c_ * dc_ - s_ * ds_;
    s_ = s, c_ = c;
    return v;
  }

 private:
  double s_, c_, ds_, dc_;
};

}  // namespace

std::vector<float> backgroundTune(int rate) {
  // C, A minor, F, G: two seconds each, every chord swelling in and fading out, so the end
  // meets the start in silence. A soft arpeggio an octave up walks through each chord.
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const double chordSeconds = 2.0, noteSeconds = 0.5;
  const int perChord = static_cast<int>(chordSeconds * rate);
  const int perNote = static_cast<int>(noteSeconds * rate);
  const double decay = std::exp(-6.0 / rate);
  std::vector<float> out(4 * perChord, 0.0f);
  for (int k = 0; k < 4; ++k) {
    Sine swell(1 / (2 * chordSeconds), rate);  // 0 at both ends of the chord
    Sine pad[3] = {
        {noteHz(chords[k][0]), rate}, {noteHz(chords[k][1]), rate}, {noteHz(chords[k][2]), rate}};
    for (int start = 0, step = 0; start < perChord; start += perNote, ++step) {
      // Each note begins where its own wave stands at that moment of the chord.
      double hz = noteHz(chords[k][step % 3] + 12);
      Sine pluck(hz, rate, 2 * M_PI * hz * start / rate);
      double envelope = 1;
      for (int i = start; i < std::min(perChord, start + perNote); ++i) {
        double since = static_cast<double>(i - start) / rate;
        double edges = std::min(1.0, since * 200) * std::min(1.0, (noteSeconds - since) * 200);
        double chord = pad[0].next() + pad[1].next() + pad[2].next();
        out[k * perChord + i] = static_cast<float>(0.06 * chord * swell.next() +
                                                   0.09 * pluck.next() * envelope * edges);
        envelope *= decay;
      }
    }
  }
  return out;
}

std::vector<float> blip(int rate) {
  const double seconds = 0.12;
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    phase += 2 * M_PI * (880 - 1800 * t) / rate;  // falling a little
    double env = std::exp(-t * 30) * std::min(1.0, t * 400);
    out[i] = static_cast<float>(0.25 * env * std::sin(phase));
  }
  return out;
}

}  // namespace frontend
