#include "platform/settings.h"

#include <stdexcept>

#include "platform/bounded_file.h"
#include "platform/json_document.h"

namespace plat {

Settings Settings::load(const std::filesystem::path& file) {
  FileRead read = readBoundedFile(file, kSettingsMaxBytes);
  if (!read.ok()) throw std::runtime_error(file.string() + ": cannot be read (" + read.why() + ")");
  nlohmann::json j;
  try {
    j = parseJson(read.bytes);
  } catch (const JsonError& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  Settings s;
  auto fail = [&](const std::string& field, const std::string& what) {
    throw std::runtime_error(file.string() + ": field '" + field + "' " + what);
  };
  auto whole = [&](const char* key, int& out, int lo, int hi) {
    if (!j.contains(key)) return;
    if (!j[key].is_number_integer() || j[key].get<int>() < lo || j[key].get<int>() > hi)
      fail(key, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    out = j[key].get<int>();
  };
  whole("designWidth", s.designWidth, 100, 10000);
  whole("designHeight", s.designHeight, 100, 10000);
  whole("frameRate", s.frameRate, 1, 240);
  auto texts = [&](const char* key, std::map<std::string, std::string>& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_object()) fail(key, "must map names to texts");
    for (auto& [k, v] : j[key].items()) {
      if (!v.is_string()) fail(std::string(key) + "." + k, "must be a text");
      out[k] = v.get<std::string>();
    }
  };
  if (j.contains("nameTags")) {
    if (!j["nameTags"].is_boolean()) fail("nameTags", "must be true or false");
    s.nameTags = j["nameTags"].get<bool>();
  }
  texts("ads", s.ads);
  texts("links", s.links);
  return s;
}

// An unknown key gives the same empty text as a key stored empty, so a caller cannot tell the two
// apart.
std::string Settings::ad(const std::string& key) const {
  auto it = ads.find(key);
  return it == ads.end() ? "" : it->second;
}

std::string Settings::link(const std::string& key) const {
  auto it = links.find(key);
  return it == links.end() ? "" : it->second;
}

}  // namespace plat
