#pragma once
// The pairings level eight's clock takes, found by playing the clock itself: on a bare stage, a
// fresh clock for each way of releasing the big hand's tip on a mark and then the small hand's,
// and the ways that make a pairing, each as the marks' symbols, the big hand's first.
#include <memory>
#include <string>
#include <vector>

#include "frontend/looks/look.h"
#include "levels/level8/clock_puzzle.h"
#include "platform/runtime.h"

namespace clues {

inline std::vector<std::vector<std::string>> clockPairings(plat::Runtime& rt) {
  using levels::level8::ClockPuzzle;
  auto symbolOf = [](const plat::Clip& mark) {
    const plat::ClipClass* cls = mark.clipClass();
    if (!cls || cls->look.empty()) return std::string();
    const looks::Look look = looks::parseLook(cls->look);
    const std::string* s = looks::atState(look.symbol, 1);
    return s ? *s : std::string();
  };
  auto drag = [&rt](const plat::Clip& hand, plat::Point to) {
    const plat::Point from = hand.boundsIn(nullptr).centre();
    rt.input().pointerDown(from);
    for (int s = 1; s <= 5; ++s)
      rt.input().pointerMove(
          {from.x + (to.x - from.x) * s / 5.0, from.y + (to.y - from.y) * s / 5.0});
    rt.input().pointerUp(to);
  };
  std::vector<std::vector<std::string>> pairings;
  for (const char* bigOn : {"hita", "hitb"})
    for (const char* smallOn : {"hita", "hitb"}) {
      auto stage = std::make_shared<plat::Clip>();
      rt.setRoot(stage);
      plat::ClipPtr made = rt.library().create("clockpuz");
      auto* clock = dynamic_cast<ClockPuzzle*>(made.get());
      if (!clock) return {};
      stage->addChild(made);
      rt.advanceBy(ClockPuzzle::kArmMs);
      plat::Clip *big = clock->child("big"), *small = clock->child("small");
      plat::Clip *bigMark = clock->child(bigOn), *smallMark = clock->child(smallOn);
      if (!big || !small || !bigMark || !smallMark) return {};
      drag(*big, bigMark->boundsIn(nullptr).centre());
      drag(*small, smallMark->boundsIn(nullptr).centre());
      if (clock->t6 || clock->t8) pairings.push_back({symbolOf(*bigMark), symbolOf(*smallMark)});
    }
  return pairings;
}

}  // namespace clues
