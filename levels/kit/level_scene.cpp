#include "levels/kit/level_scene.h"

#include <algorithm>

#include "levels/kit/shell_port.h"
#include "platform/runtime.h"

namespace levels::kit {

LevelScene::LevelScene(std::string level, int number, const LevelEnd& end)
    : level_(std::move(level)), number_(number), end_(end) {
  expose("gamestart", &gamestart);
}

bool LevelScene::startLevel() {
  if (gamestart) return false;
  shell_port::startLevelInterval(number_);
  gamestart = true;
  return true;
}

void LevelScene::showOphide(bool shown) {
  shell_port::showOphide(shown);
}

void LevelScene::askForAdvert() {
  shell_port::interAdFun();
}

void LevelScene::endLevel() {
  shell_port::hideOptions();
  if (end_.unlocksNext) shell_port::incFunc();
  shell_port::scoreFunc(number_);
  changePageLater();
}

void LevelScene::changePageLater() {
  plat::rt().clock().delay(end_.pageDelayMs, this,
                           [this] { shell_port::pageFromLevel(this, end_.page); });
}

plat::Clip* LevelScene::clipAt(plat::Clip& base, std::string_view path) {
  if (path.empty()) return &base;
  plat::Clip* c = &base;
  std::size_t start = 0;
  while (c) {
    std::size_t dot = path.find('.', start);
    std::string_view part = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
    plat::Clip* next = c->child(part);
    if (!next) {
      std::string label = currentLabel();
      report("view " +
             (label.empty() ? "at state " + std::to_string(currentState()) : "\"" + label + "\"") +
             ": no '" + std::string(part) + "' in '" + c->name() + "' (" + c->className() +
             ") for the path '" + std::string(path) + "' below '" + base.name() + "'");
      return nullptr;
    }
    c = next;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return c;
}

void LevelScene::report(const std::string& problem) const {
  if (plat::Runtime::exists()) plat::rt().error(level_ + ": " + problem);
}

void exposeFlags(plat::Clip& scene, const FlagStore& flags) {
  std::vector<std::string> before = scene.exposedNames();
  std::sort(before.begin(), before.end());
  for (auto& [name, f] : flags.all())
    if (std::binary_search(before.begin(), before.end(), name)) scene.expose(name, f);
  scene.exposeSource([&flags](std::string_view name) -> std::optional<plat::Value> {
    if (const bool* f = flags.find(name)) return plat::Value(*f);
    return std::nullopt;
  });
}

void reportProblems(const std::vector<std::string>& problems) {
  if (!plat::Runtime::exists()) return;
  for (const auto& p : problems) plat::rt().error(p);
}

}  // namespace levels::kit
