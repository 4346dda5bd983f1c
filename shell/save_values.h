#pragma once
// Reading the save record without trusting it: a value of the wrong kind or out of its range
// counts as absent, so a damaged or hand-edited record can never put the game in a state it
// cannot reach by play.
#include <climits>
#include <optional>
#include <string>

#include "platform/value.h"

namespace shell {

// The game's save record.
inline constexpr const char* kRecordName = "Plonvik";

// A whole number from lo to hi; nullopt for anything else (absent, text, fraction, NaN).
std::optional<int> wholeNumberIn(const plat::Value* v, int lo, int hi);
// A count or score: a whole number from 0 up.
inline std::optional<int> countValue(const plat::Value* v) {
  return wholeNumberIn(v, 0, INT_MAX);
}
// A non-empty text.
std::optional<std::string> textValue(const plat::Value* v);

}  // namespace shell
