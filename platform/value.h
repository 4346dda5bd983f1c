#pragma once
// A loosely typed value: what the save record stores and what the script runner reads
// from a field of a game object.
#include <string>
#include <variant>

namespace plat {

using Value = std::variant<std::monostate, bool, double, std::string>;

inline bool isNumber(const Value& v) {
  return std::holds_alternative<double>(v);
}
inline bool isBool(const Value& v) {
  return std::holds_alternative<bool>(v);
}
inline bool isText(const Value& v) {
  return std::holds_alternative<std::string>(v);
}

// true/false, numbers without trailing zeros (7, 0.5), texts in double quotes, absent as "absent".
std::string toText(const Value& v);
// Numbers compare within 1e-9; other kinds must match exactly.
bool sameValue(const Value& a, const Value& b);

}  // namespace plat
