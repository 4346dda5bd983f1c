#include "tests/reliability/mutator.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace fuzz {

namespace {
constexpr std::size_t kMaxInput = 64 * 1024;
}

void Mutator::edit(std::string& s) {
  const std::size_t at = below(s.size() + 1);
  switch (below(9)) {
    case 0:  // flip a bit
      if (!s.empty()) s[at % s.size()] ^= static_cast<char>(1u << below(8));
      break;
    case 1:  // any byte
      if (!s.empty()) s[at % s.size()] = static_cast<char>(below(256));
      break;
    case 2:  // a few random bytes
      for (std::size_t n = 1 + below(4); n > 0; --n)
        s.insert(s.begin() + at, static_cast<char>(below(256)));
      break;
    case 3:  // cut a piece out
      s.erase(at, 1 + below(32));
      break;
    case 4:  // a piece again
      if (at < s.size()) s.insert(at, s.substr(at, 1 + below(64)));
      break;
    case 5:
    case 6:  // a word of the kind
      if (!words_.empty()) s.insert(at, words_[below(words_.size())]);
      break;
    case 7: {  // a piece of another seed
      const std::string& other = seeds_[below(seeds_.size())];
      std::size_t from = below(other.size() + 1);
      s.insert(at, other.substr(from, 1 + below(256)));
      break;
    }
    default:  // cut short
      s.resize(at);
      break;
  }
}

bool Mutator::reshape(std::string& s) {
  using json = nlohmann::json;
  json doc = json::parse(s, nullptr, false);
  if (doc.is_discarded()) return false;
  // Walks down to a random node.
  json* node = &doc;
  while ((node->is_object() || node->is_array()) && !node->empty() && below(3) != 0) {
    auto it = node->begin();
    std::advance(it, static_cast<long>(below(node->size())));
    node = &*it;
  }
  const json values[] = {nullptr,
                         true,
                         0,
                         -1,
                         1.5,
                         1e308,
                         std::numeric_limits<std::int64_t>::max(),
                         std::numeric_limits<std::uint64_t>::max(),
                         "",
                         "nan",
                         "\xff",
                         json::array(),
                         json::object(),
                         json::array({1, 2}),
                         "zoom1"};
  switch (below(4)) {
    case 0:
      *node = values[below(std::size(values))];
      break;
    case 1:  // one entry fewer
      if (node->is_object() && !node->empty())
        node->erase(node->begin());
      else if (node->is_array() && !node->empty())
        node->erase(node->begin() + static_cast<long>(below(node->size())));
      break;
    case 2:  // one entry more, copied from its neighbours or a new key
      if (node->is_array() && !node->empty())
        node->push_back((*node)[below(node->size())]);
      else if (node->is_object())
        (*node)[words_.empty() ? "x" : words_[below(words_.size())]] =
            values[below(std::size(values))];
      break;
    default:  // a number nudged
      if (node->is_number()) *node = node->get<double>() + static_cast<double>(below(5)) - 2.0;
      break;
  }
  s = doc.dump(-1, ' ', false, json::error_handler_t::replace);
  return true;
}

std::string Mutator::next() {
  std::string s = seeds_[below(seeds_.size())];
  if (json_ && below(2) == 0 && reshape(s)) {
    if (below(4) == 0) reshape(s);
    return s;
  }
  for (std::size_t edits = 1 + below(4); edits > 0; --edits) edit(s);
  if (s.size() > kMaxInput) s.resize(kMaxInput);
  return s;
}

}  // namespace fuzz
