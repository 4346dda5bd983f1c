#include "platform/library.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/bounded_file.h"
#include "platform/check_box.h"
#include "platform/manifest_pack.h"
#include "platform/manifest_reader.h"

namespace plat {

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

void Library::loadManifest(const std::filesystem::path& file) {
  readManifest(file, [this](ClipClass cls) { addManifestClass(std::move(cls)); });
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
