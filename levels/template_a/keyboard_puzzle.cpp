#include "levels/template_a/keyboard_puzzle.h"

#include "levels/kit/controls.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

KeyboardPuzzle::KeyboardPuzzle(const KeyboardSetup& setup) : setup_(setup) {
  expose("cntv", &cntv);
  expose("cout2", &cout2);
}

std::string KeyboardPuzzle::typed(int key) {
  static const std::string kLetters = "qwertyuiopasdfghjklzxcvbnm";
  if (key == 0 || key == 45) return "0";
  if (key >= 10 && key <= 35) return std::string(1, kLetters[static_cast<std::size_t>(key - 10)]);
  if (key >= 36 && key <= 44) return std::to_string(key - 35);
  return "";
}

void KeyboardPuzzle::addedToStage() {
  plat::rt().clock().delay(kArmMs, this, [this] {
    armKeys();
    if (plat::Clip* b = child("backspace")) {
      kit::arm(*b, plat::EventType::TapDown, "backspacefun", [this](plat::Event&) { clear(); });
    }
    if (plat::Clip* b = child("enter_btn")) {
      kit::arm(*b, plat::EventType::TapDown, "out1fun3", [this](plat::Event&) { enter(); });
    }
  });
}

void KeyboardPuzzle::armKeys() {
  for (int i = 0; i < kKeys; ++i) {
    plat::Clip* key = child("b" + std::to_string(i));
    if (!key) continue;
    kit::arm(*key, plat::EventType::TapDown, "clik_fun3", [this, i](plat::Event&) { press(i); });
  }
}

void KeyboardPuzzle::disarmKeys() {
  for (int i = 0; i < kKeys; ++i)
    if (plat::Clip* key = child("b" + std::to_string(i)))
      key->off(plat::EventType::TapDown, "clik_fun3");
}

bool KeyboardPuzzle::complete() {
  int length = static_cast<int>(setup_.sequence.size());
  SceneA* scene = sceneOf(this);
  return cntv == length && cout2 == length + 1 && scene && scene->holds(setup_.needs);
}

void KeyboardPuzzle::press(int key) {
  ++cntv;
  if (plat::Clip* entry = child("key_txt")) entry->setText(entry->text() + typed(key));
  // Past the end of the sequence there is nothing left to compare with.
  int length = static_cast<int>(setup_.sequence.size());
  if (cout2 >= 1 && cout2 <= length && key == setup_.sequence[static_cast<std::size_t>(cout2 - 1)])
    ++cout2;
  if (complete()) disarmKeys();  // the typed code stays as it is
}

void KeyboardPuzzle::clear() {
  cntv = 0;
  cout2 = 1;
  if (plat::Clip* entry = child("key_txt")) entry->setText("");
  armKeys();
}

void KeyboardPuzzle::enter() {
  if (!complete()) return;
  SceneA* scene = sceneOf(this);
  if (bool* solved = scene->flag(setup_.solvedFlag)) *solved = true;
  for (int item : setup_.removes) scene->removeItem(item);
  plat::Handle<plat::Clip> keep(scene);
  scene->goToView(setup_.returnView);  // this keyboard leaves the stage here
  if (auto* s = dynamic_cast<SceneA*>(keep.get())) s->askForAdvert();
}

}  // namespace levels::template_a
