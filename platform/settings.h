#pragma once
// The game's settings file: design size, frame rate, advertising identifiers, link targets.
#include <filesystem>
#include <map>
#include <string>

namespace plat {

struct Settings {
  int designWidth = 1280, designHeight = 800;
  int frameRate = 30;
  // The window writes each clip's instance name and state on it, for the people who build
  // levels; players never see them.
  bool nameTags = false;
  std::map<std::string, std::string> ads;    // "bannerID", "fullID", ...
  std::map<std::string, std::string> links;  // "store", "maker", "walkthrough1", ...
  // Throws std::runtime_error naming the file and the field.
  static Settings load(const std::filesystem::path& file);
  std::string ad(const std::string& key) const;
  std::string link(const std::string& key) const;
};

}  // namespace plat
