// Writes the clip manifests in their one form: a class a line, and each of its placements on a
// line of its own below it, so that a change to one clip is a change to one line.
//   plonvik_format_manifests [--check] FILE...
// With --check nothing is written: each file not in that form is named, and the exit is 1.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// One value on one line, with a space after each comma and colon, keys in their order.
void compact(const Json& j, std::string& out) {
  if (j.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : j.items()) {
      if (!first) out += ", ";
      first = false;
      out += Json(key).dump();
      out += ": ";
      compact(value, out);
    }
    out += '}';
  } else if (j.is_array()) {
    out += '[';
    for (std::size_t k = 0; k < j.size(); ++k) {
      if (k) out += ", ";
      compact(j[k], out);
    }
    out += ']';
  } else {
    out += j.dump();
  }
}

// A class on its line; its placements, if it has any, one a line below it.
void classLine(const std::string& name, const Json& cls, std::string& out) {
  out += "  " + Json(name).dump() + ": ";
  const auto children = cls.find("children");
  if (!cls.is_object() || children == cls.end() || !children->is_array() || children->empty()) {
    compact(cls, out);
    return;
  }
  Json head = Json::object();
  for (const auto& [key, value] : cls.items())
    if (key != "children") head[key] = value;
  std::string fields;
  compact(head, fields);
  fields.pop_back();  // the closing brace: the placements follow
  out += fields;
  out += head.empty() ? "\"children\": [\n" : ", \"children\": [\n";
  for (std::size_t k = 0; k < children->size(); ++k) {
    out += "    ";
    compact((*children)[k], out);
    out += k + 1 < children->size() ? ",\n" : "\n";
  }
  out += "  ]}";
}

// The manifest as read, refused where a key stands twice in one object: which of the two the game
// would take is no formatter's choice.
Json parsed(const std::string& bytes) {
  std::vector<std::set<std::string>> keys;
  auto onEvent = [&](int, Json::parse_event_t event, Json& value) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key && !keys.back().insert(value.get<std::string>()).second)
      throw std::runtime_error("the key " + value.dump() + " stands twice in one object");
    return true;
  };
  return Json::parse(bytes, onEvent);
}

std::string formatted(const Json& manifest) {
  if (!manifest.is_object() || manifest.size() != 1 || !manifest.contains("classes") ||
      !manifest["classes"].is_object())
    throw std::runtime_error("a manifest is one object holding \"classes\" alone");
  std::string out = "{ \"classes\": {\n";
  bool first = true;
  for (const auto& [name, cls] : manifest["classes"].items()) {
    if (!first) out += ",\n";
    first = false;
    classLine(name, cls, out);
  }
  out += "\n} }\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc > 1 && std::string(argv[1]) == "--check";
  std::vector<std::string> files(argv + 1 + (check ? 1 : 0), argv + argc);
  if (files.empty()) {
    std::cerr << "usage: plonvik_format_manifests [--check] FILE...\n";
    return 2;
  }
  int unformatted = 0;
  for (const std::string& file : files) {
    try {
      std::ifstream in(file, std::ios::binary);
      if (!in) throw std::runtime_error("cannot be read");
      std::stringstream bytes;
      bytes << in.rdbuf();
      std::string now = bytes.str();
      std::string wanted = formatted(parsed(now));
      if (now == wanted) continue;
      if (check) {
        std::cerr << file << ": not in the manifests' form (plonvik_format_manifests " << file
                  << ")\n";
        ++unformatted;
        continue;
      }
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      if (!(out << wanted)) throw std::runtime_error("cannot be written");
    } catch (const std::exception& e) {
      std::cerr << file << ": " << e.what() << "\n";
      return 2;
    }
  }
  return unformatted ? 1 : 0;
}
