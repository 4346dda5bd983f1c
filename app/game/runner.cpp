#include "app/game/runner.h"

#include <cmath>
#include <exception>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/game/screen_area.h"
#include "app/game/tree_dump.h"
#include "platform/bounded_file.h"
#include "platform/quoted_text.h"
#include "shell/save_values.h"

namespace game {

namespace {

constexpr int kDragSteps = 5;
constexpr double kValueTolerance = 1e-6;
constexpr double kAlphaTolerance = 0.01;

// Only two numbers get the tolerance. Other pairs must be equal in kind as well as in value, so
// the number 1 does not match the text "1", and the empty value matches only another empty value.
bool matches(const plat::Value& expected, const plat::Value& got) {
  if (plat::isNumber(expected) && plat::isNumber(got))
    return std::fabs(std::get<double>(expected) - std::get<double>(got)) < kValueTolerance;
  return expected == got;
}

// Texts from the script or the game, escaped and cut so a message stays one readable line.
constexpr std::size_t kShownChars = 120;
std::string shownValue(const plat::Value& v) {
  if (auto* s = std::get_if<std::string>(&v))
    return "\"" + plat::quoteForMessage(*s, kShownChars) + "\"";
  return plat::toText(v);
}
std::string quotedText(const std::string& s) {
  return shownValue(plat::Value(s));
}
std::string num(double v) {
  return shownValue(plat::Value(v));
}
std::string yesNo(bool b) {
  return b ? "yes" : "no";
}

std::string describe(const plat::Clip* c) {
  if (!c->parent()) return "the document object (" + c->className() + ")";
  return "'" + c->path() + "' (" + c->className() + ")";
}

// A script line as messages show it: trimmed, escaped, and cut when long.
std::string trimmed(std::string_view s) {
  auto b = s.find_first_not_of(" \t\r");
  auto e = s.find_last_not_of(" \t\r");
  return b == std::string_view::npos ? ""
                                     : plat::quoteForMessage(s.substr(b, e - b + 1), kShownChars);
}

std::string shownName(const std::string& name) {
  return "'" + plat::quoteForMessage(name) + "'";
}

}  // namespace

// The runtime is held by reference and must outlive the runner. The resolver may be empty; paths
// that start with level then fail with a reason.
Runner::Runner(plat::Runtime& rt, LevelResolver level)
    : rt_(rt), level_(std::move(level)), out_(&std::cout), err_(&std::cerr) {}

int Runner::run(const std::filesystem::path& file) {
  plat::FileRead read = plat::readBoundedFile(file, plat::kScriptMaxBytes);
  if (!read.ok()) {
    name_ = plat::quotePath(file);
    passed_ = warnings_ = exceptions_ = 0;
    failed_ = 1;
    *err_ << name_ << ": error: the script cannot be read (" << read.why() << ")\n";
    return finish(2);
  }
  return play(std::string_view(read.bytes), file.string());
}

int Runner::run(std::istream& in, const std::string& name) {
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return play(std::string_view(text), name);
}

int Runner::play(std::string_view text, const std::string& name) {
  name_ = plat::quotePath(name);  // messages begin with it
  passed_ = failed_ = warnings_ = exceptions_ = 0;
  Script script =
      parseScript(text, limits_.value_or(ScriptLimits::forFrameRate(rt_.settings().frameRate)));
  if (!script.errors.empty()) {
    for (auto& e : script.errors)
      *err_ << name_ << ":" << e.line << ": error: " << e.message << "\n";
    failed_ = static_cast<int>(script.errors.size());
    return finish(2);
  }
  reportRuntimeErrors(name_ + ": at start-up");
  for (const Command& c : script.commands) {
    if (rt_.lifecycle().exitRequested && !c.expectation() && c.kind != CommandKind::Dump) {
      *err_ << where(c) << "error: the game has exited; only expect and dump lines may follow: "
            << trimmed(c.source) << "\n";
      ++failed_;
      return finish(2);
    }
    Outcome o = Outcome::Stop;
    try {
      o = play(c);
    } catch (const std::exception& e) {
      // A fault in the game: reported at its line instead of ending the run unexplained.
      *out_ << where(c) << trimmed(c.source) << ": the game threw an exception: " << e.what()
            << "\n";
      ++failed_;
      ++exceptions_;
    }
    if (afterEachLine_) afterEachLine_();
    if (rt_.errors().size() > errorsSeen_)
      reportRuntimeErrors(name_ + ":" + std::to_string(c.line));
    if (o == Outcome::Stop) {
      *out_ << where(c) << "the rest of the script is not played\n";
      break;
    }
  }
  return finish(failed_ > 0 ? 1 : 0);
}

int Runner::finish(int code) {
  *out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_->flush();
  return code;
}

std::string Runner::where(const Command& c) const {
  return name_ + ":" + std::to_string(c.line) + ": ";
}

// Returns Stop so that a handler can report and leave in one statement. aim ignores that result
// and signals the failure through an empty optional instead.
Runner::Outcome Runner::fail(const Command& c, const std::string& message) {
  *out_ << where(c) << trimmed(c.source) << ": " << message << "\n";
  ++failed_;
  return Outcome::Stop;
}

void Runner::warn(const Command& c, const std::string& message) {
  *out_ << where(c) << "warning: " << message << "\n";
  ++warnings_;
}

bool Runner::passes(bool ok) {
  if (ok) ++passed_;
  return ok;
}

// A check that holds is only counted and prints nothing. An empty expected text is left out
// together with its space, which gives lines such as "expected exited got still running".
void Runner::check(const Command& c, bool ok, const std::string& what, const std::string& expected,
                   const std::string& got) {
  if (ok) {
    ++passed_;
    return;
  }
  ++failed_;
  *out_ << where(c) << "expected " << what << (expected.empty() ? "" : " " + expected) << " got "
        << got << "\n";
}

// errorsSeen_ is an index into the runtime's error list, so this relies on the list only growing.
// If 2 errors were seen and the list now holds 5, those at 2, 3 and 4 are printed and added to the
// failures.
void Runner::reportRuntimeErrors(const std::string& place) {
  const auto& errors = rt_.errors();
  for (; errorsSeen_ < errors.size(); ++errorsSeen_) {
    *out_ << place << ": runtime error: " << errors[errorsSeen_] << "\n";
    ++failed_;
  }
}

// --- Paths ---

plat::Clip* Runner::resolve(const std::string& path, std::string& why, bool shellAllowed) const {
  plat::Clip* c = nullptr;
  std::string_view rest = path;
  std::size_t start = 0;
  for (;;) {
    std::size_t dot = rest.find('.', start);
    std::string_view name =
        rest.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (start == 0) {
      if (name == "level") {
        c = level_ ? level_() : nullptr;
        if (!c) {
          why = "there is no level scene now";
          return nullptr;
        }
      } else if (name == "shell" && shellAllowed) {
        c = rt_.root();
      } else {
        plat::Clip* root = rt_.root();
        if (!root) {
          why = "there is no document object";
          return nullptr;
        }
        c = root->child(name);
      }
    } else {
      c = c->child(name);
    }
    if (!c) {
      // The names walked so far are the path up to this one.
      why = "no " + shownName(std::string(name)) + " in " +
            (start == 0 ? "the document object" : shownName(path.substr(0, start - 1)));
      return nullptr;
    }
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return c;
}

std::optional<Runner::Aim> Runner::aim(const Command& c, const std::string& path) {
  std::string why;
  plat::Clip* clip = resolve(path, why);
  if (!clip) {
    fail(c, why);
    return std::nullopt;
  }
  if (!clip->shownOnStage()) {
    fail(c, shownName(path) + " is not shown");
    return std::nullopt;
  }
  const auto& s = rt_.settings();
  plat::Rect area = visibleArea(*clip, {0, 0, double(s.designWidth), double(s.designHeight)});
  if (area.empty()) {
    fail(c, "no part of '" + path + "' is on the display");
    return std::nullopt;
  }
  return Aim{clip, area.centre()};
}

std::optional<plat::Clip*> Runner::warnIfTaken(const Command& c, const std::string& path,
                                               const Aim& a, bool tap) {
  if (tap && rt_.ads().interstitialShowing()) {
    warn(c, "the full-screen advert takes the tap meant for '" + path + "'");
    return std::nullopt;
  }
  plat::Clip* hit = rt_.input().hitTest(a.at);
  if (isWithin(hit, a.clip.get())) return hit;
  std::string point = "(" + num(a.at.x) + ", " + num(a.at.y) + ")";
  if (hit)
    warn(c, describe(hit) + " takes the pointer meant for '" + path + "' at " + point);
  else
    warn(c, "nothing takes the pointer at the centre of '" + path + "' " + point);
  return hit;
}

void Runner::tapAt(plat::Point p, std::optional<plat::Clip*> hit) {
  if (device_.down || device_.up) {
    down(p);
    up(p);
    return;
  }
  rt_.input().tap(p, hit);
}

void Runner::down(plat::Point p) {
  if (device_.down)
    device_.down(p);
  else
    rt_.input().pointerDown(p);
}

void Runner::move(plat::Point p) {
  if (device_.move)
    device_.move(p);
  else
    rt_.input().pointerMove(p);
}

void Runner::up(plat::Point p) {
  if (device_.up)
    device_.up(p);
  else
    rt_.input().pointerUp(p);
}

// --- Commands ---

Runner::Outcome Runner::play(const Command& c) {
  switch (c.kind) {
    case CommandKind::Tap:
    case CommandKind::Press:
    case CommandKind::Release:
    case CommandKind::Hover:
    case CommandKind::Unhover:
      return pointer(c);
    case CommandKind::TapTo:
      return tapTo(c);
    case CommandKind::Drag:
      return drag(c);
    case CommandKind::Wait:
      rt_.advanceBy(c.count);
      return Outcome::Next;
    case CommandKind::Frames:
      rt_.runFrames(c.count);
      return Outcome::Next;
    case CommandKind::KeyBack:
      rt_.lifecycle().keyPress(plat::Key::Back);
      return Outcome::Next;
    case CommandKind::Deactivate:
      rt_.lifecycle().deactivate();
      return Outcome::Next;
    case CommandKind::Activate:
      rt_.lifecycle().activate();
      return Outcome::Next;
    case CommandKind::AdsReady:
      rt_.ads().makeReady();
      return Outcome::Next;
    case CommandKind::Shot:
      if (shot_) shot_(c.text);
      return Outcome::Next;
    case CommandKind::Dump: {
      if (c.path.empty()) {
        if (rt_.root()) dumpTree(*rt_.root(), *out_);
        return Outcome::Next;
      }
      std::string why;
      plat::Clip* clip = resolve(c.path, why);
      if (!clip) {
        *out_ << where(c) << "dump: " << why << "\n";
        return Outcome::Next;
      }
      dumpTree(*clip, *out_);
      return Outcome::Next;
    }
    default:
      expect(c);
      return Outcome::Next;
  }
}

Runner::Outcome Runner::pointer(const Command& c) {
  if (c.kind == CommandKind::Unhover) {
    std::string why;
    plat::Clip* clip = resolve(c.path, why);
    if (!clip) return fail(c, why);
    if (!clip->shownOnStage()) return fail(c, shownName(c.path) + " is not shown");
    // The pointer leaves the display: everything hovered, PATH among it, gets hover-out.
    rt_.input().pointerLeave();
    return Outcome::Next;
  }
  auto a = aim(c, c.path);
  if (!a) return Outcome::Stop;
  bool pressing = c.kind == CommandKind::Tap || c.kind == CommandKind::Press;
  auto hit = warnIfTaken(c, c.path, *a, pressing);
  switch (c.kind) {
    case CommandKind::Tap:
      tapAt(a->at, hit);
      break;
    case CommandKind::Press:
      down(a->at);
      break;
    case CommandKind::Release:
      up(a->at);
      break;
    default:
      move(a->at);
      break;
  }
  return Outcome::Next;
}

Runner::Outcome Runner::tapTo(const Command& c) {
  std::string why;
  plat::Clip* clip = resolve(c.path, why);
  if (!clip) return fail(c, why);
  const int states = clip->totalStates();
  if (c.count > states)
    return fail(c, shownName(c.path) + " has only " + std::to_string(states) + " states");
  for (int taps = 0;; ++taps) {
    // A tap may replace the clip (a view change re-creates it), so it is looked up each time.
    clip = resolve(c.path, why);
    if (!clip) return fail(c, why + " after " + std::to_string(taps) + " taps");
    if (clip->currentState() == c.count) return Outcome::Next;
    if (taps == states)
      return fail(c, shownName(c.path) + " still shows state " +
                         std::to_string(clip->currentState()) + " after " + std::to_string(taps) +
                         " taps");
    auto a = aim(c, c.path);
    if (!a) return Outcome::Stop;
    auto hit = warnIfTaken(c, c.path, *a, true);
    tapAt(a->at, hit);
    if (rt_.lifecycle().exitRequested) return Outcome::Next;
  }
}

Runner::Outcome Runner::drag(const Command& c) {
  auto from = aim(c, c.path);
  if (!from) return Outcome::Stop;
  auto to = aim(c, c.path2);
  if (!to) return Outcome::Stop;
  warnIfTaken(c, c.path, *from, true);
  down(from->at);
  for (int step = 1; step <= kDragSteps; ++step) {
    double t = double(step) / kDragSteps;
    move({from->at.x + (to->at.x - from->at.x) * t, from->at.y + (to->at.y - from->at.y) * t});
    rt_.runFrames(1);
  }
  up(to->at);
  return Outcome::Next;
}

void Runner::expect(const Command& c) {
  auto withClip = [&](auto&& test) {
    std::string why;
    if (plat::Clip* clip = resolve(c.path, why))
      test(*clip);
    else
      check(c, false, shownName(c.path), "", "no object (" + why + ")");
  };
  switch (c.kind) {
    case CommandKind::ExpectPage: {
      plat::Clip* root = rt_.root();
      std::string got = root ? root->currentLabel() : "";
      if (passes(root && got == c.text)) break;
      std::string gotText = root ? quotedText(got) : "no document object";
      if (root && got.empty()) gotText += " (state " + std::to_string(root->currentState()) + ")";
      check(c, false, "page", quotedText(c.text), gotText);
      break;
    }
    case CommandKind::ExpectState:
      withClip([&](plat::Clip& clip) {
        if (passes(clip.currentState() == c.count)) return;
        check(c, false, shownName(c.path) + " state", std::to_string(c.count),
              std::to_string(clip.currentState()));
      });
      break;
    case CommandKind::ExpectLabel:
      withClip([&](plat::Clip& clip) {
        if (passes(clip.currentLabel() == c.text)) return;
        check(c, false, shownName(c.path) + " label", quotedText(c.text),
              quotedText(clip.currentLabel()) + " (state " + std::to_string(clip.currentState()) +
                  ")");
      });
      break;
    case CommandKind::ExpectVisible:
      withClip([&](plat::Clip& clip) {
        bool want = std::get<bool>(c.value), shown = clip.shownOnStage();
        if (passes(shown == want)) return;
        std::string got = yesNo(shown);
        if (!shown && clip.visible) got += " (an object above it is hidden)";
        check(c, false, shownName(c.path) + " visible", yesNo(want), got);
      });
      break;
    case CommandKind::ExpectAlpha:
      withClip([&](plat::Clip& clip) {
        double want = std::get<double>(c.value);
        if (passes(std::fabs(clip.alpha - want) < kAlphaTolerance + 1e-9)) return;
        check(c, false, shownName(c.path) + " alpha", num(want), num(clip.alpha));
      });
      break;
    case CommandKind::ExpectText:
      withClip([&](plat::Clip& clip) {
        bool isText = clip.textField.has_value();
        if (passes(isText && clip.textField->text == c.text)) return;
        check(c, false, shownName(c.path) + " text", quotedText(c.text),
              isText ? quotedText(clip.text()) : "no text field");
      });
      break;
    case CommandKind::ExpectField: {
      // NAME alone is a field of the level scene; otherwise the last name is the field.
      auto dot = c.path.rfind('.');
      std::string owner = dot == std::string::npos ? "level" : c.path.substr(0, dot);
      std::string field = dot == std::string::npos ? c.path : c.path.substr(dot + 1);
      std::string why;
      plat::Clip* clip = resolve(owner, why, true);
      if (!clip) {
        check(c, false, "field " + plat::quoteForMessage(c.path), shownValue(c.value),
              "no object (" + why + ")");
        break;
      }
      auto got = clip->field(field);
      if (passes(got && matches(c.value, *got))) break;
      check(c, false, "field " + plat::quoteForMessage(c.path), shownValue(c.value),
            got ? shownValue(*got) : "no field '" + field + "' on " + describe(clip));
      break;
    }
    case CommandKind::ExpectSave: {
      const plat::Value* got = rt_.record(shell::kRecordName).get(c.path);
      plat::Value v = got ? *got : plat::Value();
      if (passes(matches(c.value, v))) break;
      check(c, false, "save " + plat::quoteForMessage(c.path), shownValue(c.value), shownValue(v));
      break;
    }
    case CommandKind::ExpectUrl:
      check(c, rt_.links().last == c.text, "url", quotedText(c.text), quotedText(rt_.links().last));
      break;
    case CommandKind::ExpectAds: {
      int got = rt_.ads().requests() + rt_.ads().shows();
      check(c, got == c.count, "ads", std::to_string(c.count),
            std::to_string(got) + " (" + std::to_string(rt_.ads().requests()) + " requests, " +
                std::to_string(rt_.ads().shows()) + " shows)");
      break;
    }
    case CommandKind::ExpectExited:
      check(c, rt_.lifecycle().exitRequested, "exited", "", "still running");
      break;
    default:
      break;
  }
}

}  // namespace game
