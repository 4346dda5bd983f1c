#include "levels/kit/controls.h"
#include "levels/level2/code_lock.h"
#include "levels/level2/level2.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::level2 {

namespace {

const ta::ClipScript& lockScript() {
  return *ta::scriptOf(tables().clips, "l2_box_862");
}

plat::Clip* display(plat::Clip& lock) {
  return lock.child("num_text");
}

void disarmKeys(plat::Clip& lock, const std::string& digitUse, const std::string& clearUse) {
  for (int d = 0; d <= 9; ++d)
    if (plat::Clip* key = lock.child("n" + std::to_string(d))) {
      kit::disarm(*key, plat::EventType::TapDown, digitUse);
    }
  if (plat::Clip* clear = lock.child("clear_mc")) {
    kit::disarm(*clear, plat::EventType::TapDown, clearUse);
  }
}

// A digit key: the first digit after an entry or a clear replaces what the display showed,
// a sixth is ignored. Returns whether the display now reads code.
bool typeDigit(plat::Clip& lock, int& count, plat::Clip& key, const std::string& code) {
  plat::Clip* text = display(lock);
  if (!text || count >= CodeLock::kMaxDigits) return false;
  if (count == 0) text->setText("");
  ++count;
  text->setText(text->text() + key.name().substr(1));
  return text->text() == code;
}

// Runs later on the lock that asked, bound to it: a view left before then runs nothing.
void later(plat::Clip& lock, int ms, std::function<void(ta::SceneA&, plat::Clip&)> step) {
  plat::Clip* l = &lock;
  plat::rt().clock().delay(ms, l, [l, step] {
    if (ta::SceneA* scene = ta::sceneOf(l)) step(*scene, *l);
  });
}

}  // namespace

CodeLock::CodeLock() : ScriptedClip(lockScript()) {
  expose("ntext", &ntext);
  expose("ntext1", &ntext1);
}

std::map<std::string, ta::CustomUse> lockHandlers() {
  std::map<std::string, ta::CustomUse> h;
  h["buttonfun"] = [](ta::SceneA& scene, plat::Clip& owner, plat::Clip& key) {
    auto* lock = dynamic_cast<CodeLock*>(&owner);
    if (!lock || lock->currentState() != 1) return;  // state 4's keys are `buttonfun1`'s
    bool reads = typeDigit(*lock, lock->ntext, key, CodeLock::kFirstCode);
    if (!reads || !scene.ph(12) || !scene.ph(17)) return;
    disarmKeys(*lock, "buttonfun", "clearfun");
    scene.ph(20) = true;
    later(*lock, CodeLock::kAcceptMs, [](ta::SceneA&, plat::Clip& l) {  // `outfun`
      if (plat::Clip* lamp = l.child("r1")) lamp->gotoAndStop(2);
    });
  };
  h["clearfun"] = [](ta::SceneA&, plat::Clip& owner, plat::Clip&) {
    auto* lock = dynamic_cast<CodeLock*>(&owner);
    if (!lock || lock->currentState() != 1) return;
    lock->ntext = 0;
    if (plat::Clip* text = display(*lock)) text->setText("");
  };
  h["swipefun"] = [](ta::SceneA& scene, plat::Clip& owner, plat::Clip& swipe) {
    if (!scene.ph(20) || !scene.h(20)) return;
    scene.holdBack();
    kit::disarm(swipe, plat::EventType::TapDown, "swipefun");
    owner.gotoAndStop(2);
    later(owner, CodeLock::kSwipeStepMs, [](ta::SceneA&, plat::Clip& l) { l.gotoAndStop(3); });
    // `sw2`, bound to the scene: it keeps its effect on the level when the view was left in
    // between.
    plat::Handle<plat::Clip> lockHandle(&owner);
    plat::rt().clock().delay(2 * CodeLock::kSwipeStepMs, &scene, [lockHandle, s = &scene] {
      s->releaseBack();
      s->h(20) = false;
      s->removeItem(20);
      s->ph(21) = true;
      if (plat::Clip* l = lockHandle.get(); l && l->onStage()) l->gotoAndStop(4);
    });
  };
  h["buttonfun1"] = [](ta::SceneA& scene, plat::Clip& owner, plat::Clip& key) {
    auto* lock = dynamic_cast<CodeLock*>(&owner);
    if (!lock || lock->currentState() != 4) return;
    if (!typeDigit(*lock, lock->ntext1, key, CodeLock::kSecondCode)) return;
    disarmKeys(*lock, "buttonfun1", "clearfun1");
    scene.ph(22) = true;
    // `outfun1`: the lock opens and the paper's item leaves the bar, even if the view has
    // been left meanwhile, since nothing else sets `ph23`.
    plat::Handle<plat::Clip> lockHandle(lock);
    plat::rt().clock().delay(CodeLock::kAcceptMs, &scene, [lockHandle, s = &scene] {
      s->ph(23) = true;
      s->removeItem(18);
      if (plat::Clip* l = lockHandle.get(); l && l->onStage()) l->gotoAndStop(5);
    });
  };
  h["clearfun1"] = [](ta::SceneA&, plat::Clip& owner, plat::Clip&) {
    auto* lock = dynamic_cast<CodeLock*>(&owner);
    if (!lock || lock->currentState() != 4) return;
    lock->ntext1 = 0;
    if (plat::Clip* text = display(*lock)) text->setText("");
  };
  // `sun`, 10 ms after "s11" is entered: the lock shows how far it has come.
  h["sun"] = [](ta::SceneA& scene, plat::Clip&, plat::Clip&) {
    plat::Clip* lock = scene.child("pass");
    if (!lock) return;
    if (scene.ph(20) && !scene.ph(21))
      if (plat::Clip* lamp = lock->child("r1")) lamp->gotoAndStop(2);
    if (scene.ph(21)) lock->gotoAndStop(4);
  };
  return h;
}

}  // namespace levels::level2
