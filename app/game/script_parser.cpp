#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <forward_list>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/game/script.h"
#include "platform/quoted_text.h"

namespace game {

namespace {

// A word of a line: a view into the line, or for a quoted text with escapes, into the
// unescaped copy the line keeps.
struct Word {
  std::string_view text;
  bool quoted = false;
};

// A problem with one line; caught per line so every bad line is reported.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A word of the script as messages show it: quoted, escaped and cut.
std::string shown(std::string_view word) {
  return "'" + plat::quoteForMessage(word) + "'";
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The words of one line. Unescaped quoted texts live in `unescaped`, whose elements never move.
void splitWords(std::string_view line, std::vector<Word>& words,
                std::forward_list<std::string>& unescaped) {
  words.clear();
  unescaped.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (isSpace(c)) {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::size_t first = ++i;
      bool closed = false, escaped = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          escaped = true;
          ++i;
        }
      }
      if (!closed) throw LineError("a quoted text is not closed");
      if (i < line.size() && !isSpace(line[i]))
        throw LineError("a quoted text must be followed by a space");
      std::string_view raw = line.substr(first, i - 1 - first);
      if (escaped) {
        std::string& text = unescaped.emplace_front();
        for (std::size_t k = 0; k < raw.size(); ++k) {
          char d = raw[k];
          if (d == '\\' && k + 1 < raw.size() && (raw[k + 1] == '"' || raw[k + 1] == '\\'))
            d = raw[++k];
          text += d;
        }
        raw = text;
      }
      words.push_back({raw, true});
    } else {
      std::size_t end = i;
      while (end < line.size() && !isSpace(line[end])) ++end;
      words.push_back({line.substr(i, end - i), false});
      i = end;
    }
  }
}

std::optional<long long> wholeNumber(std::string_view s) {
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> number(std::string_view s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Reads the words of one command in turn and names what is wrong with them.
class Args {
 public:
  Args(const std::vector<Word>& words, std::size_t first, std::string_view command)
      : words_(words), next_(first), command_(command) {}

  bool more() const { return next_ < words_.size(); }

  const Word& take(const char* what) {
    if (!more()) throw LineError(command() + ": missing " + what);
    return words_[next_++];
  }
  std::string path(const char* what = "PATH") {
    const Word& w = take(what);
    if (w.quoted) throw LineError(command() + ": " + what + " is written without quotes");
    std::size_t start = 0;
    for (;;) {
      std::size_t dot = w.text.find('.', start);
      std::size_t end = dot == std::string_view::npos ? w.text.size() : dot;
      if (end == start)
        throw LineError(command() + ": " + what + " " + shown(w.text) + " has an empty name");
      if (dot == std::string_view::npos) break;
      start = dot + 1;
    }
    return std::string(w.text);
  }
  // A picture's file name without its extension: nothing that could lead out of its folder.
  std::string pictureName() {
    const Word& w = take("NAME");
    constexpr std::size_t kMaxChars = 64;
    const bool fits =
        !w.quoted && !w.text.empty() && w.text.size() <= kMaxChars &&
        std::all_of(w.text.begin(), w.text.end(), [](char ch) {
          return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-';
        });
    if (!fits)
      throw LineError(command() + ": NAME " + shown(w.text) + " must be 1 to " +
                      std::to_string(kMaxChars) + " letters, digits, _ or -");
    return std::string(w.text);
  }
  // A label, text or URL: a quoted text or a single word.
  std::string text(const char* what) { return std::string(take(what).text); }
  std::string_view word(const char* what) { return take(what).text; }
  // A count read as a 64-bit number and held to [min, max]; max bounds the time it asks for.
  long long whole(const char* what, long long min,
                  long long max = std::numeric_limits<long long>::max()) {
    const Word& w = take(what);
    auto v = w.quoted ? std::nullopt : wholeNumber(w.text);
    if (!v && !w.quoted && !w.text.empty() &&
        w.text.find_first_not_of("0123456789") == std::string_view::npos)
      throw LineError(command() + ": " + what + " " + shown(w.text) + " is too large (at most " +
                      std::to_string(max) + ")");
    if (!v || *v < min)
      throw LineError(command() + ": " + what + " must be a whole number" +
                      (min == 0 ? " (0 or more)" : " (1 or more)") + ", not " + shown(w.text));
    if (*v > max)
      throw LineError(command() + ": " + what + " " + std::to_string(*v) +
                      " is too large (at most " + std::to_string(max) + ")");
    return *v;
  }
  double decimal(const char* what) {
    const Word& w = take(what);
    auto v = w.quoted ? std::nullopt : number(w.text);
    if (!v) throw LineError(command() + ": " + what + " must be a number, not " + shown(w.text));
    return *v;
  }
  // true, false, a number, a quoted text, or `absent` (the empty value).
  plat::Value value() {
    const Word& w = take("VALUE");
    if (w.quoted) return std::string(w.text);
    if (w.text == "true") return true;
    if (w.text == "false") return false;
    if (w.text == "absent") return plat::Value();
    if (auto v = number(w.text)) return *v;
    throw LineError(command() +
                    ": VALUE must be true, false, a number, absent or a quoted text, not " +
                    shown(w.text));
  }
  bool yesNo() {
    const Word& w = take("yes or no");
    if (!w.quoted && (w.text == "yes" || w.text == "true")) return true;
    if (!w.quoted && (w.text == "no" || w.text == "false")) return false;
    throw LineError(command() + ": expected yes or no, not " + shown(w.text));
  }
  void keyword(const char* word) {
    const Word& w = take(word);
    if (w.quoted || w.text != word)
      throw LineError(command() + ": expected '" + word + "', not " + shown(w.text));
  }
  void end() {
    if (more()) throw LineError(command() + ": unexpected " + shown(words_[next_].text));
  }

 private:
  std::string command() const { return std::string(command_); }

  const std::vector<Word>& words_;
  std::size_t next_;
  std::string_view command_;
};

void readExpect(Args& a, Command& c) {
  std::string_view what = a.word("what to expect");
  if (what == "page") {
    c.kind = CommandKind::ExpectPage;
    c.text = a.text("LABEL");
  } else if (what == "state") {
    c.kind = CommandKind::ExpectState;
    c.path = a.path();
    c.count = a.whole("N", 1);
  } else if (what == "label") {
    c.kind = CommandKind::ExpectLabel;
    c.path = a.path();
    c.text = a.text("LABEL");
  } else if (what == "visible") {
    c.kind = CommandKind::ExpectVisible;
    c.path = a.path();
    c.value = a.yesNo();
  } else if (what == "alpha") {
    c.kind = CommandKind::ExpectAlpha;
    c.path = a.path();
    c.value = a.decimal("X");
  } else if (what == "text") {
    c.kind = CommandKind::ExpectText;
    c.path = a.path();
    c.text = a.text("TEXT");
  } else if (what == "field") {
    c.kind = CommandKind::ExpectField;
    c.path = a.path("NAME");
    c.value = a.value();  // an optional field of the game reads as absent while unset
  } else if (what == "save") {
    c.kind = CommandKind::ExpectSave;
    c.path = a.text("KEY");
    c.value = a.value();
  } else if (what == "url") {
    c.kind = CommandKind::ExpectUrl;
    c.text = a.text("URL");
  } else if (what == "ads") {
    c.kind = CommandKind::ExpectAds;
    c.count = a.whole("N", 0);
  } else if (what == "exited") {
    c.kind = CommandKind::ExpectExited;
  } else {
    throw LineError("expect: unknown check " + shown(what) +
                    " (page, state, label, visible, alpha, text, field, save, url, ads, exited)");
  }
}

void readCommand(Command& c, const std::vector<Word>& words, int line, std::string_view source,
                 const ScriptLimits& limits) {
  c.line = line;
  c.source = source;
  if (words.front().quoted) throw LineError("a line starts with a command, not a quoted text");
  std::string_view name = words.front().text;
  Args a(words, 1, name);
  struct PathCommand {
    const char* name;
    CommandKind kind;
  };
  static const PathCommand kPointer[] = {{"tap", CommandKind::Tap},
                                         {"press", CommandKind::Press},
                                         {"release", CommandKind::Release},
                                         {"hover", CommandKind::Hover},
                                         {"unhover", CommandKind::Unhover}};
  for (auto& p : kPointer) {
    if (name == p.name) {
      c.kind = p.kind;
      c.path = a.path();
      a.end();
      return;
    }
  }
  if (name == "tapto") {
    c.kind = CommandKind::TapTo;
    c.path = a.path();
    c.count = a.whole("N", 1);
  } else if (name == "drag") {
    c.kind = CommandKind::Drag;
    c.path = a.path();
    a.keyword("to");
    c.path2 = a.path("PATH2");
  } else if (name == "wait") {
    c.kind = CommandKind::Wait;
    c.count = a.whole("MS", 0, limits.maxWaitMs);
  } else if (name == "frames") {
    c.kind = CommandKind::Frames;
    c.count = a.whole("N", 0, limits.maxFrames);
  } else if (name == "key") {
    c.kind = CommandKind::KeyBack;
    a.keyword("back");
  } else if (name == "deactivate") {
    c.kind = CommandKind::Deactivate;
  } else if (name == "activate") {
    c.kind = CommandKind::Activate;
  } else if (name == "ads") {
    c.kind = CommandKind::AdsReady;
    a.keyword("ready");
  } else if (name == "shot") {
    c.kind = CommandKind::Shot;
    c.text = a.pictureName();
  } else if (name == "expect") {
    readExpect(a, c);
  } else if (name == "dump") {
    c.kind = CommandKind::Dump;
    if (a.more()) c.path = a.path();
  } else {
    throw LineError("unknown command " + shown(name));
  }
  a.end();
}

}  // namespace

Script parseScript(std::string_view original, const ScriptLimits& limits) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  Script script;
  script.text = std::make_shared<const std::string>(original);
  std::string_view text = *script.text;
  script.commands.reserve(text.size() / 24 + 1);  // about one command to a short line
  std::vector<Word> words;
  std::forward_list<std::string> unescaped;
  int line = 0;
  long long askedMs = 0;  // the game time the waits and frames so far ask for
  bool pastTotal = false;
  const long long rate = std::max(limits.frameRate, 1);
  // Lines end at a newline; a last line without one still counts, an empty rest does not.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t nl = text.find('\n', at);
    std::size_t stop = nl == std::string_view::npos ? text.size() : nl;
    std::string_view source = text.substr(at, stop - at);
    at = nl == std::string_view::npos ? text.size() : nl + 1;
    ++line;
    if (line == 1 && source.starts_with(kByteOrderMark))
      source.remove_prefix(kByteOrderMark.size());
    bool made = false;
    try {
      splitWords(source, words, unescaped);
      if (words.empty()) continue;
      made = true;
      Command& c = script.commands.emplace_back();
      readCommand(c, words, line, source, limits);
      if (c.kind == CommandKind::Wait) askedMs += c.count;
      if (c.kind == CommandKind::Frames) askedMs += (c.count * 1000 + rate - 1) / rate;
      // Said once, at the line that goes past: every line after it would be past too.
      if (askedMs > limits.maxTotalMs && !pastTotal) {
        pastTotal = true;
        throw LineError(
            "the waits and frames up to here ask for more game time than a script may "
            "play in all (at most " +
            std::to_string(limits.maxTotalMs) + " ms)");
      }
    } catch (const LineError& e) {
      if (made) script.commands.pop_back();  // the command the line could not fill
      script.errors.push_back({line, e.what()});
    }
  }
  return script;
}

Script parseScript(std::istream& in, const ScriptLimits& limits) {
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parseScript(std::string_view(text), limits);
}

}  // namespace game
