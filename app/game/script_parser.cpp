#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/game/script.h"
#include "platform/quoted_text.h"

namespace game {

namespace {

struct Word {
  std::string text;
  bool quoted = false;
};

// A problem with one line; caught per line so every bad line is reported.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A word of the script as messages show it: quoted, escaped and cut.
std::string shown(const std::string& word) {
  return "'" + plat::quoteForMessage(word) + "'";
}

std::vector<Word> splitWords(const std::string& line) {
  std::vector<Word> words;
  words.reserve(4);  // most commands have a few words
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Word w{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
        w.text += d;
      }
      if (!closed) throw LineError("a quoted text is not closed");
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        throw LineError("a quoted text must be followed by a space");
      words.push_back(std::move(w));
    } else {
      std::size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      words.push_back({line.substr(i, end - i), false});
      i = end;
    }
  }
  return words;
}

std::optional<long long> wholeNumber(const std::string& s) {
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> number(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Reads the words of one command in turn and names what is wrong with them.
class Args {
 public:
  Args(std::vector<Word> words, std::string command)
      : words_(std::move(words)), command_(std::move(command)) {}

  bool more() const { return next_ < words_.size(); }

  const Word& take(const char* what) {
    if (!more()) throw LineError(command_ + ": missing " + what);
    return words_[next_++];
  }
  std::string path(const char* what = "PATH") {
    const Word& w = take(what);
    if (w.quoted) throw LineError(command_ + ": " + what + " is written without quotes");
    std::size_t start = 0;
    for (;;) {
      std::size_t dot = w.text.find('.', start);
      std::size_t end = dot == std::string::npos ? w.text.size() : dot;
      if (end == start)
        throw LineError(command_ + ": " + what + " " + shown(w.text) + " has an empty name");
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return w.text;
  }
  // A label, text or URL: a quoted text or a single word.
  std::string text(const char* what) { return take(what).text; }
  // A count read as a 64-bit number and held to [min, max]; max bounds the time it asks for.
  long long whole(const char* what, long long min,
                  long long max = std::numeric_limits<long long>::max()) {
    const Word& w = take(what);
    auto v = w.quoted ? std::nullopt : wholeNumber(w.text);
    if (!v && !w.quoted && !w.text.empty() &&
        w.text.find_first_not_of("0123456789") == std::string::npos)
      throw LineError(command_ + ": " + what + " " + shown(w.text) + " is too large (at most " +
                      std::to_string(max) + ")");
    if (!v || *v < min)
      throw LineError(command_ + ": " + what + " must be a whole number" +
                      (min == 0 ? " (0 or more)" : " (1 or more)") + ", not " + shown(w.text));
    if (*v > max)
      throw LineError(command_ + ": " + what + " " + std::to_string(*v) +
                      " is too large (at most " + std::to_string(max) + ")");
    return *v;
  }
  double decimal(const char* what) {
    const Word& w = take(what);
    auto v = w.quoted ? std::nullopt : number(w.text);
    if (!v) throw LineError(command_ + ": " + what + " must be a number, not " + shown(w.text));
    return *v;
  }
  // true, false, a number, a quoted text, or `absent` (the empty value).
  plat::Value value() {
    const Word& w = take("VALUE");
    if (w.quoted) return w.text;
    if (w.text == "true") return true;
    if (w.text == "false") return false;
    if (w.text == "absent") return plat::Value();
    if (auto v = number(w.text)) return *v;
    throw LineError(command_ +
                    ": VALUE must be true, false, a number, absent or a quoted text, not " +
                    shown(w.text));
  }
  bool yesNo() {
    const Word& w = take("yes or no");
    if (!w.quoted && (w.text == "yes" || w.text == "true")) return true;
    if (!w.quoted && (w.text == "no" || w.text == "false")) return false;
    throw LineError(command_ + ": expected yes or no, not " + shown(w.text));
  }
  void keyword(const char* word) {
    const Word& w = take(word);
    if (w.quoted || w.text != word)
      throw LineError(command_ + ": expected '" + word + "', not " + shown(w.text));
  }
  void end() {
    if (more()) throw LineError(command_ + ": unexpected " + shown(words_[next_].text));
  }

 private:
  std::vector<Word> words_;
  std::size_t next_ = 0;
  std::string command_;
};

void readExpect(Args& a, Command& c) {
  std::string what = a.text("what to expect");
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

Command readCommand(std::vector<Word> words, int line, const std::string& source,
                    const ScriptLimits& limits) {
  Command c;
  c.line = line;
  c.source = source;
  if (words.front().quoted) throw LineError("a line starts with a command, not a quoted text");
  std::string name = words.front().text;
  words.erase(words.begin());
  Args a(std::move(words), name);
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
      return c;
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
  } else if (name == "expect") {
    readExpect(a, c);
  } else if (name == "dump") {
    c.kind = CommandKind::Dump;
    if (a.more()) c.path = a.path();
  } else {
    throw LineError("unknown command " + shown(name));
  }
  a.end();
  return c;
}

}  // namespace

Script parseScript(std::istream& in, const ScriptLimits& limits) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  Script script;
  std::string source;
  int line = 0;
  while (std::getline(in, source)) {
    ++line;
    if (line == 1 && source.starts_with(kByteOrderMark)) source.erase(0, kByteOrderMark.size());
    try {
      auto words = splitWords(source);
      if (words.empty()) continue;
      script.commands.push_back(readCommand(std::move(words), line, source, limits));
    } catch (const LineError& e) {
      script.errors.push_back({line, e.what()});
    }
  }
  return script;
}

}  // namespace game
