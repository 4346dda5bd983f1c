/*
 * Checks each saved value for presence first, then kind, then content, so std::get never meets the
 * wrong type.
 */
#include "shell/save_values.h"

#include <cmath>

namespace shell {

std::optional<int> wholeNumberIn(const plat::Value* v, int lo, int hi) {
  if (!v || !plat::isNumber(*v)) return std::nullopt;
  double d = std::get<double>(*v);
  // The bounds are tested on the double, because casting one outside int's range is undefined.
  if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
  return static_cast<int>(d);
}

std::optional<std::string> textValue(const plat::Value* v) {
  if (!v || !plat::isText(*v) || std::get<std::string>(*v).empty()) return std::nullopt;
  return std::get<std::string>(*v);
}

}  // namespace shell
