// Level timers, scores, the progress write that unlocks levels, and the save record "Plonvik".
#include <climits>
#include <cmath>
#include <string>

#include "platform/runtime.h"
#include "shell/mainclass.h"
#include "shell/save_values.h"

namespace shell {

namespace {

constexpr int kIntervalMs = 1000;

bool isLevel(int n) {
  return n >= 1 && n <= Mainclass::kLevels;
}
std::size_t at(int n) {
  return static_cast<std::size_t>(n);
}

std::string scoreKey(int n) {
  return "gameScore" + std::to_string(n);
}
std::string countKey(int n) {
  return "timeCount" + std::to_string(n);
}

plat::SaveRecord& record() {
  return plat::rt().record(kRecordName);
}

// 50000 / seconds x 100 in double precision, the fraction dropped; 0 for no seconds.
int scoreForSeconds(int seconds) {
  double score = 50000.0 / seconds * 100;
  if (!std::isfinite(score) || score < 0) return 0;
  return score >= INT_MAX ? INT_MAX : static_cast<int>(score);
}

}  // namespace

int Mainclass::tId(int level) const {
  return isLevel(level) ? tIds_[at(level)] : 0;
}

void Mainclass::setTId(int level, int intervalId) {
  if (!isLevel(level)) return;
  int& held = tIds_[at(level)];
  // One interval per level: whatever the field held stops first, so none is ever left running.
  if (held != intervalId) plat::rt().clock().clear(held);
  held = intervalId;
}

void Mainclass::startLevelInterval(int level) {
  if (!isLevel(level)) return;
  setTId(level, plat::rt().clock().interval(kIntervalMs, plat::unbound,
                                            [this, level] { timerFunc(level); }));
}

void Mainclass::stopLevelInterval(int level) {
  setTId(level, 0);  // storing none stops the interval held
}

void Mainclass::timerFunc(int level) {
  if (!isLevel(level) || optionsVar || gamePauseVar) return;
  int& count = timeCount[at(level)];
  if (count < INT_MAX) ++count;
}

void Mainclass::scoreFunc(int level) {
  if (!isLevel(level)) return;
  // The level has ended: an options panel still open must not outlive it.
  closePanelForCompletion();
  setTId(level, 0);
  gameScore[at(level)] = scoreForSeconds(timeCount[at(level)]);
}

void Mainclass::incFunc() {
  auto& rec = record();
  if (selectCnt < 9) {
    if (auto stored = wholeNumberIn(rec.get("selectCnt"), 1, kLevels)) selectCnt = *stored;
    if (selectCnt < lev + 1) selectCnt = lev + 1;
    rec.set("selectCnt", static_cast<double>(selectCnt));
  }
  // A stored score or count wins over the one in memory, so a level's first result stays.
  for (int n = 1; n <= kLevels; ++n) {
    int& score = gameScore[at(n)];
    if (score <= 0) continue;
    if (auto stored = countValue(rec.get(scoreKey(n)))) score = *stored;
    rec.set(scoreKey(n), static_cast<double>(score));
  }
  for (int n = 1; n <= kLevels; ++n) {
    int& count = timeCount[at(n)];
    if (count <= 0) continue;
    if (auto stored = countValue(rec.get(countKey(n)))) count = *stored;
    rec.set(countKey(n), static_cast<double>(count));
  }
  rec.flush();
}

void Mainclass::final_refresh() {
  auto& rec = record();
  for (int n = 1; n <= kLevels; ++n)
    if (auto stored = countValue(rec.get(scoreKey(n)))) gameScore[at(n)] = *stored;
  for (int n = 1; n <= kLevels; ++n)
    if (auto stored = countValue(rec.get(countKey(n)))) timeCount[at(n)] = *stored;
}

void Mainclass::saveLanguageChoice() {
  auto& rec = record();
  rec.set("strloc", static_cast<double>(strloc));
  rec.set("loc1", loc1 ? plat::Value(*loc1) : plat::Value());
  rec.set("loc2", loc2 ? plat::Value(static_cast<double>(*loc2)) : plat::Value());
  rec.flush();
}

void Mainclass::totalScrCalculation() {
  overallScore = 0;
  for (int n = 1; n <= kLevels; ++n) overallScore += gameScore[at(n)];
}

// Only values the game itself could have written come back; anything else stays absent.
void Mainclass::restoreFromRecord() {
  auto& rec = record();
  if (auto v = wholeNumberIn(rec.get("strloc"), 1, kLanguages)) strloc = *v;
  if (auto v = textValue(rec.get("loc1"))) loc1 = *v;
  if (auto v = wholeNumberIn(rec.get("loc2"), 1, kLanguages)) loc2 = *v;
  if (auto v = wholeNumberIn(rec.get("selectCnt"), 1, kLevels)) selectCnt = *v;
  for (int n = 1; n <= kLevels; ++n)
    if (auto v = countValue(rec.get(scoreKey(n)))) gameScore[at(n)] = *v;
  for (int n = 1; n <= kLevels; ++n)
    if (auto v = countValue(rec.get(countKey(n)))) timeCount[at(n)] = *v;
}

}  // namespace shell
