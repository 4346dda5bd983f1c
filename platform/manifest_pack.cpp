#include "platform/manifest_pack.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>

#include "platform/bounded_file.h"
#include "platform/clip_class_check.h"
#include "platform/library.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

// Bumped whenever the layout below changes, so an old pack is never misread.
constexpr std::string_view kMagic = "plonvik-manifest-pack-3\n";

// The pack ends in the CRC-32 of every byte before it: a pack changed anywhere, by one bit or a
// burst of up to 32, is known damaged before any value of it is read.
using Checksum = std::uint32_t;
Checksum checksumOf(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes lengths of up to 4 GB at a time; a pack is far smaller (kManifestPackMaxBytes).
  crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  return static_cast<Checksum>(crc);
}

// A class or placement field added without a place in the pack would be lost from every game
// started on a pack: these sizes make the build say so.
static_assert(sizeof(ClipClass) == 368, "write the new ClipClass field in the manifest pack");
// (A placement's `made` is the library's note to itself, not data: it is never written.)
static_assert(sizeof(Placement) == 288, "write the new Placement field in the manifest pack");
static_assert(sizeof(TextStyle) == 56, "write the new TextStyle field in the manifest pack");

class Writer {
 public:
  std::string out;
  template <class T>
  void raw(T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.append(b, sizeof(T));
  }
  void text(const std::string& s) {
    raw<std::uint32_t>(static_cast<std::uint32_t>(s.size()));
    out += s;
  }
  template <class T, class F>
  void optional(const std::optional<T>& v, F write) {
    raw<std::uint8_t>(v ? 1 : 0);
    if (v) write(*v);
  }
  void style(const TextStyle& s) {
    raw(s.size);
    raw(s.colour);
    text(s.align);
    raw<std::uint8_t>(s.bold);
  }
  void rect(const Rect& r) { raw(r.x), raw(r.y), raw(r.w), raw(r.h); }
  void placement(const Placement& p) {
    text(p.name);
    text(p.className);
    raw<std::int32_t>(p.from), raw<std::int32_t>(p.to);
    raw(p.x), raw(p.y), raw(p.scaleX), raw(p.scaleY), raw(p.rotation), raw(p.alpha);
    raw<std::uint8_t>(p.visible);
    optional(p.width, [this](double v) { raw(v); });
    optional(p.height, [this](double v) { raw(v); });
    optional(p.text, [this](const std::string& v) { text(v); });
    optional(p.style, [this](const TextStyle& v) { style(v); });
    optional(p.state, [this](int v) { raw<std::int32_t>(v); });
  }
  void clipClass(const ClipClass& c) {
    text(c.name);
    text(fs::path(c.file).filename().string());
    raw<std::int32_t>(c.states);
    raw<std::uint32_t>(static_cast<std::uint32_t>(c.labels.size()));
    for (auto& [label, state] : c.labels) text(label), raw<std::int32_t>(state);
    raw<std::uint8_t>(c.plays), raw<std::uint8_t>(c.loops);
    raw(c.width), raw(c.height), raw(c.originX), raw(c.originY);
    raw<std::uint8_t>(c.hit);
    optional(c.colour, [this](std::uint32_t v) { raw(v); });
    optional(c.mask, [this](const Rect& v) { rect(v); });
    raw<std::uint8_t>(c.isText);
    style(c.style);
    text(c.text);
    raw<std::uint32_t>(static_cast<std::uint32_t>(c.children.size()));
    for (auto& p : c.children) placement(p);
    text(c.look);
  }
};

// Reads what Writer wrote; a read past the end or a value out of range marks it failed, with
// the first fault found.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool failed() const { return fault.has_value(); }
  bool atEnd() const { return pos_ == in_.size(); }
  void fail(std::string what) {
    if (!fault) fault = std::move(what);
  }
  std::optional<std::string> fault;

  template <class T>
  T raw() {
    T v{};
    if (failed() || in_.size() - pos_ < sizeof(T)) {
      fail("it ends inside a value");
      return v;
    }
    std::memcpy(&v, in_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  bool flag() {
    auto b = raw<std::uint8_t>();
    if (b > 1) fail("a flag is neither 0 nor 1");
    return b == 1;
  }
  std::uint32_t count() {
    auto n = raw<std::uint32_t>();
    if (n > in_.size() - pos_)
      fail("a count is larger than the bytes left");  // an item takes a byte
    return failed() ? 0 : n;
  }
  std::string text() {
    std::uint32_t n = count();
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }
  template <class T, class F>
  std::optional<T> optional(F read) {
    if (!flag() || failed()) return std::nullopt;
    return read();
  }
  TextStyle style() {
    TextStyle s;
    s.size = raw<double>();
    s.colour = raw<std::uint32_t>();
    s.align = text();
    s.bold = flag();
    return s;
  }
  Rect rect() {
    Rect r;
    r.x = raw<double>(), r.y = raw<double>(), r.w = raw<double>(), r.h = raw<double>();
    return r;
  }
  Placement placement() {
    Placement p;
    p.name = text();
    p.className = text();
    p.from = raw<std::int32_t>(), p.to = raw<std::int32_t>();
    p.x = raw<double>(), p.y = raw<double>(), p.scaleX = raw<double>();
    p.scaleY = raw<double>(), p.rotation = raw<double>(), p.alpha = raw<double>();
    p.visible = flag();
    p.width = optional<double>([this] { return raw<double>(); });
    p.height = optional<double>([this] { return raw<double>(); });
    p.text = optional<std::string>([this] { return text(); });
    p.style = optional<TextStyle>([this] { return style(); });
    p.state = optional<int>([this] { return raw<std::int32_t>(); });
    return p;
  }
  // files: the manifest files by name, as the folder's listing gave them.
  ClipClass clipClass(const std::map<std::string, std::string, std::less<>>& files) {
    ClipClass c;
    c.name = text();
    std::string file = text();
    if (auto f = files.find(file); f != files.end())
      c.file = f->second;
    else
      fail("clip '" + c.name + "' names a file the manifest folder does not hold");
    c.states = raw<std::int32_t>();
    for (std::uint32_t n = count(); n > 0 && !failed(); --n) {
      std::string label = text();
      c.labels[label] = raw<std::int32_t>();
    }
    c.plays = flag(), c.loops = flag();
    c.width = raw<double>(), c.height = raw<double>();
    c.originX = raw<double>(), c.originY = raw<double>();
    c.hit = flag();
    c.colour = optional<std::uint32_t>([this] { return raw<std::uint32_t>(); });
    c.mask = optional<Rect>([this] { return rect(); });
    c.isText = flag();
    c.style = style();
    c.text = text();
    std::uint32_t kids = count();
    c.children.reserve(kids);
    for (std::uint32_t n = kids; n > 0 && !failed(); --n) c.children.push_back(placement());
    c.look = text();
    if (!failed())
      if (auto why = clipClassFault(c)) fail("clip '" + c.name + "', " + *why);
    return c;
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<fs::path> manifestFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir / "manifest", ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  if (ec) throw ManifestError((dir / "manifest").string() + ": " + ec.message());
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::uint64_t> manifestFingerprint(const std::vector<fs::path>& files) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  std::hash<std::string_view> hash;
  for (auto& f : files) {
    FileRead read = readBoundedFile(f, kManifestMaxBytes);
    if (!read.ok()) return std::nullopt;
    mix(hash(f.filename().string()));
    mix(read.bytes.size());
    mix(hash(read.bytes));
  }
  mix(files.size());
  return h;
}

std::string writeManifestPack(std::uint64_t fingerprint,
                              const std::vector<const ClipClass*>& classes) {
  Writer w;
  w.out = kMagic;
  w.raw(fingerprint);
  w.raw<std::uint32_t>(static_cast<std::uint32_t>(classes.size()));
  for (const ClipClass* c : classes) w.clipClass(*c);
  return sealManifestPack(std::move(w.out));
}

std::string sealManifestPack(std::string body) {
  Checksum sum = checksumOf(body);
  char b[sizeof sum];
  std::memcpy(b, &sum, sizeof sum);
  body.append(b, sizeof sum);
  return body;
}

PackReading readManifestPack(std::string_view bytes, std::uint64_t fingerprint,
                             const std::vector<fs::path>& files) {
  PackReading reading;
  if (bytes.size() < kMagic.size() + sizeof(Checksum) || !bytes.starts_with(kMagic)) {
    reading.fault = "is not a manifest pack of this version of the game";
    return reading;
  }
  std::string_view body = bytes.substr(0, bytes.size() - sizeof(Checksum));
  Checksum sum;
  std::memcpy(&sum, bytes.data() + body.size(), sizeof sum);
  if (checksumOf(body) != sum) {
    reading.fault = "is damaged: its checksum does not match its bytes";
    return reading;
  }
  Reader r(body.substr(kMagic.size()));
  if (r.raw<std::uint64_t>() != fingerprint || r.failed()) return reading;  // made from others
  std::map<std::string, std::string, std::less<>> byName;
  for (auto& f : files) byName.emplace(f.filename().string(), f.string());
  std::vector<ClipClass> classes;
  std::set<std::string, std::less<>> names;
  std::uint32_t n = r.count();
  classes.reserve(n);
  for (; n > 0 && !r.failed(); --n) {
    classes.push_back(r.clipClass(byName));
    if (!r.failed() && !names.insert(classes.back().name).second)
      r.fail("it holds clip '" + classes.back().name + "' twice");
  }
  if (!r.failed() && !r.atEnd()) r.fail("bytes follow its last class");
  if (r.failed()) {
    reading.fault = "is damaged: " + *r.fault;
    return reading;
  }
  reading.classes = std::move(classes);
  return reading;
}

}  // namespace plat
