#include "platform/library.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>
#include <vector>

#include "platform/bounded_file.h"
#include "platform/check_box.h"
#include "platform/json_document.h"
#include "platform/manifest_pack.h"

namespace plat {

using nlohmann::json;

namespace {
// Every state of every library's tables has its own number, so that what a placement remembers
// of one library never passes for another's.
std::uint64_t g_generations = 0;
}  // namespace

Library::Library() : generation_(++g_generations) {
  ClipClass plain;
  plain.name = "Clip";
  addClass(plain);
  ClipClass text;
  text.name = "TextField";
  text.isText = true;
  text.width = 200, text.height = 40;
  text.hit = false;
  addClass(text);
  registerClass<CheckBox>("CheckBox");
  ClipClass box;
  box.name = "CheckBox";
  box.width = 300, box.height = 50;
  addClass(box);
}

Library::Library(Library&& o)
    : factories_(std::move(o.factories_)),
      classes_(std::move(o.classes_)),
      makers_(std::move(o.makers_)),
      generation_(o.generation_) {
  o.forgetMakers();
}

Library& Library::operator=(Library&& o) {
  factories_ = std::move(o.factories_);
  classes_ = std::move(o.classes_);
  makers_ = std::move(o.makers_);
  generation_ = o.generation_;
  o.forgetMakers();
  return *this;
}

void Library::forgetMakers() {
  makers_.clear();
  generation_ = ++g_generations;
}

void Library::registerClass(std::string name, Factory factory) {
  forgetMakers();
  factories_[std::move(name)] = std::move(factory);
}

std::vector<std::string> Library::factoryNames() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

bool Library::hasFactory(std::string_view name) const {
  return factories_.count(name) != 0;
}

void Library::addClass(ClipClass cls) {
  std::string name = cls.name;
  forgetMakers();
  classes_[name] = std::make_unique<ClipClass>(std::move(cls));
}

// A class from a manifest (or the pack made of them): one name is defined by one file only.
void Library::addManifestClass(ClipClass cls) {
  if (auto* old = clipClass(cls.name); old && !old->file.empty())
    throw ManifestError(cls.file + ": clip '" + cls.name + "' is already defined in " + old->file);
  addClass(std::move(cls));
}

const ClipClass* Library::clipClass(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

bool Library::knows(std::string_view name) const {
  return hasFactory(name) || clipClass(name) != nullptr;
}

// A C++ class with no manifest entry: one state, no children.
static const ClipClass& bareClass(std::string_view name) {
  static std::map<std::string, std::unique_ptr<ClipClass>, std::less<>> bare;
  auto& b = bare[std::string(name)];
  if (!b) {
    b = std::make_unique<ClipClass>();
    b->name = std::string(name);
  }
  return *b;
}

const Library::Maker* Library::makerFor(std::string_view name) const {
  if (auto it = makers_.find(name); it != makers_.end()) return &it->second;
  Maker m;
  if (auto f = factories_.find(name); f != factories_.end()) m.factory = &f->second;
  m.cls = clipClass(name);
  if (!m.factory && !m.cls) return nullptr;  // unknown names are not kept
  m.inManifest = m.cls != nullptr;
  if (!m.cls) m.cls = &bareClass(name);
  return &makers_.emplace(std::string(name), m).first->second;
}

ClipPtr Library::make(const Maker* m) const {
  if (!m) return nullptr;
  ClipPtr c = m->factory ? (*m->factory)() : nullptr;
  if (!c && !m->inManifest) return nullptr;
  if (!c) c = std::make_shared<Clip>();
  c->applyClass(*m->cls);
  c->buildInitialState();
  return c;
}

ClipPtr Library::create(std::string_view name) const {
  return make(makerFor(name));
}

ClipPtr Library::create(const Placement& p) const {
  if (p.made.generation != generation_) {
    p.made.maker = makerFor(p.className);
    p.made.generation = generation_;
  }
  return make(static_cast<const Maker*>(p.made.maker));
}

// --- Manifest files ---

namespace {

// A whole number that fits an int; nothing for anything else.
std::optional<int> wholeNumber(const json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

struct Reader {
  std::string file, clip;
  std::string at;  // where the fields read sit inside the clip: "", "children[2] 'door'.", ...
  [[noreturn]] void fail(const std::string& field, const std::string& what) const {
    throw ManifestError(file + ": clip '" + clip + "', field '" + at + field + "': " + what);
  }
  double number(const json& j, const char* key, double def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_number()) fail(key, "must be a number");
    return j[key].get<double>();
  }
  int integer(const json& j, const char* key, int def) const {
    if (!j.contains(key)) return def;
    auto v = wholeNumber(j[key]);
    if (!v) fail(key, "must be a whole number");
    return *v;
  }
  bool boolean(const json& j, const char* key, bool def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_boolean()) fail(key, "must be true or false");
    return j[key].get<bool>();
  }
  std::string text(const json& j, const char* key, const std::string& def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_string()) fail(key, "must be a text");
    return j[key].get<std::string>();
  }
  std::uint32_t colour(const json& j, const char* key) const {
    std::string s = text(j, key, "");
    if (s.size() != 7 || s[0] != '#' ||
        !std::all_of(s.begin() + 1, s.end(), [](unsigned char ch) { return std::isxdigit(ch); }))
      fail(key, "must be a colour like \"#RRGGBB\"");
    return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
  }
  TextStyle style(const json& j, TextStyle s) const {
    Reader rd = *this;
    rd.at += "style.";
    return rd.styleFields(j, s);
  }
  TextStyle styleFields(const json& j, TextStyle s) const {
    s.size = number(j, "size", s.size);
    if (j.contains("colour")) s.colour = colour(j, "colour");
    s.align = text(j, "align", s.align);
    if (s.align != "left" && s.align != "center" && s.align != "right")
      fail("align", "must be left, center or right");
    s.bold = boolean(j, "bold", s.bold);
    return s;
  }
  Rect rect(const json& j, const char* key) const {
    const json& r = j[key];
    if (!r.is_array() || r.size() != 4 ||
        !std::all_of(r.begin(), r.end(), [](const json& v) { return v.is_number(); }))
      fail(key, "must be [x, y, width, height]");
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
  }
};

const std::set<std::string> kClassKeys = {"states", "labels",   "plays",   "loops", "size",
                                          "origin", "hit",      "colour",  "mask",  "text",
                                          "style",  "children", "comment", "look"};
const std::set<std::string> kChildKeys = {
    "name", "class", "x",  "y",     "scaleX", "scaleY", "rotation", "alpha", "visible",
    "from", "to",    "on", "width", "height", "text",   "style",    "state", "comment"};

ClipClass readClass(Reader& rd, const std::string& name, const json& j) {
  rd.clip = name;
  if (!j.is_object()) rd.fail("", "must be an object");
  for (auto& [k, v] : j.items())
    if (!kClassKeys.count(k)) rd.fail(k, "is not a clip field");
  ClipClass c;
  c.name = name;
  c.file = rd.file;
  c.states = rd.integer(j, "states", 1);
  if (c.states < 1) rd.fail("states", "must be at least 1");
  if (j.contains("labels")) {
    if (!j["labels"].is_object()) rd.fail("labels", "must map label to state number");
    for (auto& [label, s] : j["labels"].items()) {
      auto n = wholeNumber(s);
      if (!n || *n < 1 || *n > c.states)
        rd.fail("labels." + label, "must be a state number from 1 to " + std::to_string(c.states));
      c.labels[label] = *n;
    }
  }
  c.plays = rd.boolean(j, "plays", false);
  c.loops = rd.boolean(j, "loops", true);
  if (j.contains("size")) {
    const json& s = j["size"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
      rd.fail("size", "must be [width, height]");
    c.width = s[0].get<double>(), c.height = s[1].get<double>();
  }
  if (j.contains("origin")) {
    const json& s = j["origin"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number())
      rd.fail("origin", "must be [x, y]");
    c.originX = s[0].get<double>(), c.originY = s[1].get<double>();
  }
  c.hit = rd.boolean(j, "hit", true);
  if (j.contains("colour")) c.colour = rd.colour(j, "colour");
  if (j.contains("mask")) c.mask = rd.rect(j, "mask");
  if (j.contains("text")) {
    c.isText = true;
    c.text = rd.text(j, "text", "");
  }
  if (j.contains("style")) {
    c.isText = true;
    if (!j["style"].is_object()) rd.fail("style", "must be an object");
    c.style = rd.style(j["style"], c.style);
  }
  if (j.contains("look")) {
    // How the window draws the class; only the window reads it (frontend/looks).
    if (!j["look"].is_object()) rd.fail("look", "must be an object");
    c.look = j["look"].dump();
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) rd.fail("children", "must be a list");
    int index = 0;
    for (const json& cj : j["children"]) {
      std::string where = "children[" + std::to_string(index++) + "]";
      if (!cj.is_object()) rd.fail(where, "must be an object");
      // Field names in messages say which placement they belong to.
      rd.at = where + ".";
      Placement p;
      p.name = rd.text(cj, "name", "");
      if (p.name.empty()) rd.fail("name", "is missing");
      rd.at = where + " '" + p.name + "'.";
      for (auto& [k, v] : cj.items())
        if (!kChildKeys.count(k)) rd.fail(k, "is not a placement field");
      p.className = rd.text(cj, "class", "");
      if (p.className.empty()) rd.fail("class", "is missing");
      p.x = rd.number(cj, "x", 0), p.y = rd.number(cj, "y", 0);
      p.scaleX = rd.number(cj, "scaleX", 1), p.scaleY = rd.number(cj, "scaleY", 1);
      p.rotation = rd.number(cj, "rotation", 0), p.alpha = rd.number(cj, "alpha", 1);
      p.visible = rd.boolean(cj, "visible", true);
      p.from = 1, p.to = c.states;
      if (cj.contains("on")) {
        // "on": a state number, a label, or [from, to] with numbers or labels.
        auto stateOf = [&](const json& v) -> int {
          if (auto n = wholeNumber(v)) return *n;
          if (v.is_string()) {
            auto s = c.stateOf(v.get<std::string>());
            if (!s) rd.fail("on", "unknown label '" + v.get<std::string>() + "'");
            return *s;
          }
          rd.fail("on", "must be a state number, a label or [from, to]");
        };
        const json& on = cj["on"];
        if (on.is_array()) {
          if (on.size() != 2) rd.fail("on", "must be [from, to]");
          p.from = stateOf(on[0]), p.to = stateOf(on[1]);
        } else {
          p.from = p.to = stateOf(on);
        }
      }
      p.from = rd.integer(cj, "from", p.from), p.to = rd.integer(cj, "to", p.to);
      if (p.from < 1 || p.to > c.states || p.from > p.to)
        rd.fail("on", "span " + std::to_string(p.from) + ".." + std::to_string(p.to) +
                          " is outside states 1.." + std::to_string(c.states));
      if (cj.contains("width")) p.width = rd.number(cj, "width", 0);
      if (cj.contains("height")) p.height = rd.number(cj, "height", 0);
      if (cj.contains("text")) p.text = rd.text(cj, "text", "");
      if (cj.contains("style")) {
        if (!cj["style"].is_object()) rd.fail("style", "must be an object");
        p.style = rd.style(cj["style"], TextStyle{});
      }
      if (cj.contains("state")) p.state = rd.integer(cj, "state", 1);
      c.children.push_back(std::move(p));
      rd.at.clear();
    }
  }
  return c;
}

}  // namespace

void Library::loadManifest(const std::filesystem::path& file) {
  Reader rd{file.string(), "", ""};
  FileRead read = readBoundedFile(file, kManifestMaxBytes);
  if (!read.ok()) throw ManifestError(file.string() + ": cannot be read (" + read.why() + ")");
  json doc;
  try {
    doc = parseJson(read.bytes);
  } catch (const JsonError& e) {
    throw ManifestError(file.string() + ": " + e.what());
  }
  if (!doc.is_object() || !doc.contains("classes") || !doc["classes"].is_object())
    throw ManifestError(file.string() + ": must be an object with \"classes\"");
  for (auto& [name, cj] : doc["classes"].items()) addManifestClass(readClass(rd, name, cj));
}

std::string Library::loadManifests(const std::filesystem::path& dir,
                                   const std::filesystem::path& pack) {
  std::vector<std::filesystem::path> files = manifestFiles(dir);
  std::string packFault;
  if (!pack.empty() && loadPack(files, pack, packFault)) return "";
  for (auto& f : files) loadManifest(f);
  validate();
  return packFault;
}

bool Library::loadPack(const std::vector<std::filesystem::path>& files,
                       const std::filesystem::path& pack, std::string& fault) {
  auto fingerprint = manifestFingerprint(files);
  if (!fingerprint) return false;  // the JSON's own reading names the file
  FileRead read = readBoundedFile(pack, kManifestPackMaxBytes);
  if (read.status == FileStatus::Refused) fault = "cannot be read (" + read.reason + ")";
  if (!read.ok()) return false;
  PackReading reading = readManifestPack(read.bytes, *fingerprint, files);
  fault = reading.fault;
  if (!reading.classes) return false;
  // The classes are tried on a copy of the library, so that a pack whose classes do not fit
  // together leaves it as it was for the JSON.
  Library trial;
  trial.factories_ = factories_;
  for (auto& [name, cls] : classes_) trial.classes_[name] = std::make_unique<ClipClass>(*cls);
  try {
    for (auto& c : *reading.classes) trial.addManifestClass(std::move(c));
    trial.validate();
  } catch (const ManifestError& e) {
    fault = std::string("holds classes that do not fit together: ") + e.what();
    return false;
  }
  *this = std::move(trial);
  return true;
}

std::vector<const ClipClass*> Library::manifestClasses() const {
  std::vector<const ClipClass*> out;
  for (auto& [name, cls] : classes_)
    if (!cls->file.empty()) out.push_back(cls.get());
  std::sort(out.begin(), out.end(), [](const ClipClass* a, const ClipClass* b) {
    return std::tie(a->file, a->name) < std::tie(b->file, b->name);
  });
  return out;
}

void Library::validate() const {
  // In name order, so that of several faults the same one is always reported.
  std::vector<const ClipClass*> sorted;
  for (auto& [name, cls] : classes_) sorted.push_back(cls.get());
  std::sort(sorted.begin(), sorted.end(),
            [](const ClipClass* a, const ClipClass* b) { return a->name < b->name; });
  for (const ClipClass* cls : sorted) {
    const std::string& name = cls->name;
    for (auto& p : cls->children) {
      if (!knows(p.className))
        throw ManifestError(cls->file + ": clip '" + name + "', child '" + p.name +
                            "': unknown class '" + p.className + "'");
      if (p.state) {
        const ClipClass* pc = clipClass(p.className);
        int states = pc ? pc->states : 1;
        if (*p.state < 1 || *p.state > states)
          throw ManifestError(cls->file + ": clip '" + name + "', child '" + p.name +
                              "', field 'state': class '" + p.className + "' has " +
                              std::to_string(states) + " states");
      }
    }
  }
  // A clip that contains itself, directly or through other clips, would be built for ever.
  std::unordered_map<const ClipClass*, int> mark;  // 1: on the path being walked, 2: checked
  std::vector<const ClipClass*> walked;
  std::function<void(const ClipClass&)> visit = [&](const ClipClass& cls) {
    mark[&cls] = 1;
    walked.push_back(&cls);
    for (auto& p : cls.children) {
      const ClipClass* placed = clipClass(p.className);
      if (!placed) continue;
      int m = mark[placed];
      if (m == 1) {
        std::string chain;
        auto from = std::find(walked.begin(), walked.end(), placed);
        for (auto it = from; it != walked.end(); ++it) chain += (*it)->name + " > ";
        throw ManifestError(cls.file + ": clip '" + cls.name + "', child '" + p.name +
                            "': the clip would contain itself (" + chain + placed->name + ")");
      }
      if (m == 0) visit(*placed);
    }
    walked.pop_back();
    mark[&cls] = 2;
  };
  for (const ClipClass* cls : sorted)
    if (mark[cls] == 0) visit(*cls);
}

}  // namespace plat
