#pragma once
// Reading a JSON document the game did not write itself (a manifest, the settings, the save
// record, a look): the parser with a bound on nesting, because a document nested without end
// would exhaust the stack of whatever walks it afterwards (copies, dumps, the checks of its
// fields).
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace plat {

// Far deeper than any document of the game nests (a manifest reaches about seven).
inline constexpr int kJsonMaxDepth = 64;

// A document that cannot be used: "not valid JSON: ..." with the parser's words (bad syntax, a
// number out of range, text that is not UTF-8), or "nested deeper than 64 levels at line N".
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The document in text. Throws JsonError.
nlohmann::json parseJson(std::string_view text);

// Whether parseJson would give an object for text, found without building it.
bool isJsonObject(std::string_view text);

}  // namespace plat
