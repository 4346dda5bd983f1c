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

// Follows only the nesting of a document: the outermost value's kind and the depth.
class NestingOnly : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool outermostIsObject = false;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override {
    if (!seen_) outermostIsObject = true;
    return open();
  }
  bool start_array(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

 private:
  bool value() {
    seen_ = true;
    return true;
  }
  bool open() {
    seen_ = true;
    return ++depth_ <= kJsonMaxDepth;
  }
  bool close() {
    --depth_;
    return true;
  }
  bool seen_ = false;
  int depth_ = 0;
};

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

bool isJsonObject(std::string_view text) {
  NestingOnly nesting;
  return nlohmann::json::sax_parse(text, &nesting) && nesting.outermostIsObject;
}

}  // namespace plat
