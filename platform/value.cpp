#include "platform/value.h"

#include <cmath>
#include <cstdio>

namespace plat {

std::string toText(const Value& v) {
  if (std::holds_alternative<std::monostate>(v)) return "absent";
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  double d = std::get<double>(v);
  char buf[64];
  // Whole numbers below 1e15 print in full: 1234567890123 keeps its digits, where %.10g would give
  // 1.23456789e+12.
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", d);
  } else {
    std::snprintf(buf, sizeof buf, "%.10g", d);
  }
  return buf;
}

bool sameValue(const Value& a, const Value& b) {
  if (isNumber(a) && isNumber(b))
    return std::fabs(std::get<double>(a) - std::get<double>(b)) < 1e-9;
  return a == b;
}

}  // namespace plat
