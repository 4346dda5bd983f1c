#pragma once
// The library of clip classes: C++ classes registered by name and the classes of the manifest.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/clip.h"
#include "platform/clip_class.h"

namespace plat {

// A manifest that cannot be used; the message names the file, the clip and the field.
struct ManifestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Library {
 public:
  using Factory = std::function<ClipPtr()>;

  Library();
  // Not copied: makers_ points into its own tables (a move takes them along).
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  Library(Library&& o);
  Library& operator=(Library&& o);
  void registerClass(std::string name, Factory factory);
  template <class T>
  void registerClass(std::string name) {
    registerClass(std::move(name), [] { return std::make_shared<T>(); });
  }
  bool hasFactory(std::string_view name) const;
  // The names of the registered C++ classes, in name order.
  std::vector<std::string> factoryNames() const;

  // Reads one manifest file and adds its classes. Throws ManifestError.
  void loadManifest(const std::filesystem::path& file);
  // Loads every *.json below dir/manifest in name order, then validates. Throws ManifestError.
  // With a pack made at build time from the same files (manifest_pack.h), its classes are
  // taken instead of reading the JSON. Returns why the pack was passed over for the JSON when
  // the pack is at fault (damaged, unreadable, of another version); empty when it was used, is
  // not there, or was made from other files.
  std::string loadManifests(const std::filesystem::path& dir,
                            const std::filesystem::path& pack = {});
  // The classes read from manifest files, in the order they were read.
  std::vector<const ClipClass*> manifestClasses() const;
  void addClass(ClipClass cls);
  // Checks that every placed class exists. Throws ManifestError.
  void validate() const;

  const ClipClass* clipClass(std::string_view name) const;
  bool knows(std::string_view name) const;
  // A new clip of the class: the registered C++ class (else a plain clip), set up from the
  // manifest class of the same name when there is one. nullptr for an unknown name.
  ClipPtr create(std::string_view name) const;
  // The same for a placed child: the placement keeps what was found for its class, so the next
  // clip of it is made without looking the name up while the library's tables stand still.
  ClipPtr create(const Placement& p) const;

 private:
  void addManifestClass(ClipClass cls);
  // Whether the pack's classes were taken; why not in fault when the pack is at fault.
  bool loadPack(const std::vector<std::filesystem::path>& files, const std::filesystem::path& pack,
                std::string& fault);

  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
  // Every placed child is made through both, so they are hashed rather than ordered.
  ByName<Factory> factories_;
  ByName<std::unique_ptr<ClipClass>> classes_;
  // What create() found for a name, so that the next clip of it takes one lookup instead of
  // two; emptied whenever a class is added or registered, which starts a new generation.
  struct Maker {
    const Factory* factory = nullptr;  // null: a plain clip
    const ClipClass* cls = nullptr;    // the manifest class, or a bare one for a C++ class
    bool inManifest = false;
  };
  mutable ByName<Maker> makers_;
  std::uint64_t generation_;
  void forgetMakers();
  const Maker* makerFor(std::string_view name) const;  // null for an unknown name
  ClipPtr make(const Maker* m) const;
};

}  // namespace plat
