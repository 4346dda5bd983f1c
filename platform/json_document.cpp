#include "platform/json_document.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace plat {

namespace {

// The text's characters as the parser reads them, noting how far it has read, so that a
// document refused for its nesting is refused at its line.
class TrackedChars {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedChars(const char* at, const char** reached) : at_(at), reached_(reached) {}
  reference operator*() const { return *at_; }
  TrackedChars& operator++() {
    *reached_ = ++at_;
    return *this;
  }
  TrackedChars operator++(int) {
    TrackedChars before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackedChars& o) const { return at_ == o.at_; }

 private:
  const char* at_;
  const char** reached_;
};

struct TooDeep {};

}  // namespace

nlohmann::json parseJson(std::string_view text) {
  using json = nlohmann::json;
  const char* begin = text.data();
  const char* reached = begin;
  // The depth given is that of the object or list being opened; the outermost is 0.
  auto bounded = [](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kJsonMaxDepth)
      throw TooDeep{};
    return true;
  };
  try {
    return json::parse(TrackedChars(begin, &reached), TrackedChars(begin + text.size(), &reached),
                       bounded);
  } catch (const TooDeep&) {
    auto line = 1 + std::count(begin, reached, '\n');
    throw JsonError("nested deeper than " + std::to_string(kJsonMaxDepth) + " levels at line " +
                    std::to_string(line));
  } catch (const json::exception& e) {
    // Not only syntax: a number too large for any type is refused while parsing too.
    throw JsonError(std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace plat
