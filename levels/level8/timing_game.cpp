#include "levels/level8/timing_game.h"

#include "levels/kit/controls.h"
#include "levels/template_b/scene_port.h"
#include "platform/runtime.h"

namespace levels::level8 {

using template_b::portOf;
using template_b::ScenePort;

namespace {

// A run: states first to last, one per step; the last steps on to `then`.
struct Run {
  int first, last, then;
};
constexpr Run kRuns[] = {{3, 6, 2},    {8, 10, 11},  {12, 14, 11}, {16, 19, 20},
                         {21, 23, 20}, {25, 29, 30}, {31, 34, 30}, {36, 40, 41}};

// The rests after a good run, with the flag each sets. Rest 2 has none.
struct Rest {
  int state;
  const char* flag;
};
constexpr Rest kRests[] = {{11, "open21"}, {20, "open22"}, {30, "open23"}, {41, "open25"}};

// Bad run 1 lets go of the blocker on its last state, a step before it is back at rest 2,
// which does nothing on entry.
constexpr int kFirstBadRunLast = 6;

const Run* runOf(int state) {
  for (const Run& r : kRuns)
    if (state >= r.first && state <= r.last) return &r;
  return nullptr;
}

}  // namespace

int restAfterRun(int first) {
  const Run* run = runOf(first);
  return run && run->first == first ? run->then : 0;
}

TimingGame::TimingGame() {
  for (int s = 1; s <= kSolved; ++s) onState(s, [this, s] { enter(s); });
}

void TimingGame::enter(int state) {
  stop();
  ScenePort* port = portOf(this);
  if (!port) return;
  if (const Run* run = runOf(state)) {
    if (state == run->first) port->showBlocker(true);
    if (state == kFirstBadRunLast) port->showBlocker(false);
    int next = state == run->last ? run->then : state + 1;
    plat::rt().clock().delay(kStepMs, this, [this, next] { gotoAndStop(next); });
    return;
  }
  for (const Rest& rest : kRests) {
    if (rest.state != state) continue;
    port->showBlocker(false);
    port->setFlag(rest.flag);
  }
  if (state == kSolved) {
    if (plat::Clip* lock = child("lk"))
      kit::arm(*lock, plat::EventType::TapDown, "lk", [this](plat::Event&) {
        if (ScenePort* p = portOf(this)) p->changeView("zoom7");
      });
    port->removeAfterPuzzle("freefun4");
  }
}

const std::array<BlinkerSetup, 4>& blinkers() {
  // Step 1's right button is the one of the second state; from step 2 on, of the first.
  static const std::array<BlinkerSetup, 4> setups = {{
      {"ersf_2167", {"kt", "kt1"}, {"rb", "rb1"}, {3, 8}},
      {"ghkjhkj_2168", {"kt2", "kt3"}, {"ma", "ma2"}, {16, 12}},
      {"_8wtrg_2172", {"kt4", "kt5"}, {"na", "nb"}, {25, 21}},
      {"_8ydrg_2175", {"kt6", "kt7"}, {"nc", "nd"}, {36, 31}},
  }};
  return setups;
}

Blinker::Blinker(const BlinkerSetup& setup) : setup_(setup) {
  expose(setup.fields[0], &ids_[0]);
  expose(setup.fields[1], &ids_[1]);
  onState(1, [this] { enter(1); });
  onState(2, [this] { enter(2); });
}

void Blinker::enter(int state) {
  stop();
  std::size_t k = state == 2 ? 1 : 0;
  // A repeating interval whose first firing clears it: the state lasts one period.
  ids_[k] = plat::rt().clock().interval(kBlinkMs, this, [this, k, state] {
    plat::rt().clock().clear(ids_[k]);
    gotoAndStop(state == 1 ? 2 : 1);
  });
  int jump = setup_.jumps[k];
  if (plat::Clip* button = child(setup_.buttons[k]))
    kit::arm(*button, plat::EventType::TapDown, "blinkfun", [this, jump](plat::Event&) {
      if (ScenePort* port = portOf(this))
        if (plat::Clip* stage = port->part("stage3")) stage->gotoAndStop(jump);
    });
}

}  // namespace levels::level8
