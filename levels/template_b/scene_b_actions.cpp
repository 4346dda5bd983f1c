// Running a table's actions: the view scripts, clip state scripts, switches, item uses and
// panel close steps all come down to these few steps.
#include "levels/kit/controls.h"
#include "levels/template_b/scene_b.h"
#include "platform/runtime.h"

namespace levels::template_b {

void SceneB::run(const std::vector<Action>& actions, plat::Clip& base, plat::Clip* tapped) {
  // A step may change the view and so remove `base`; it is kept alive to the end of the list.
  plat::ClipPtr keep = base.shared_from_this();
  for (const auto& a : actions)
    if (flags.holds(a.when)) runOne(a, base, tapped);
}

void SceneB::runOne(const Action& a, plat::Clip& base, plat::Clip* tapped) {
  switch (a.what) {
    case Do::SetFlag:
      flags.set(a.path);
      return;
    case Do::Hide:
    case Do::Show:
      if (plat::Clip* c = clipAt(base, a.path)) c->visible = a.what == Do::Show;
      return;
    case Do::State:
      if (plat::Clip* c = clipAt(base, a.path)) c->gotoAndStop(a.n);
      return;
    case Do::Alpha:
      if (plat::Clip* c = clipAt(base, a.path)) c->alpha = a.alpha;
      return;
    case Do::View:
      changeView(a.path);
      return;
    case Do::Advert:
      askForAdvert();
      return;
    case Do::Consume:
      consumeItem(a.n);
      return;
    case Do::HideTarget:
      if (tapped) tapped->visible = false;
      return;
    case Do::Completion:
      completion();
      return;
    case Do::RemoveClue:
      runClueRemoval(a.path);
      return;
    case Do::Blocker:
      if (plat::Clip* c = clipAt(*this, frame().blocker)) c->visible = a.n != 0;
      return;
    case Do::OnScene:
      run(a.then, *this, tapped);
      return;
    case Do::Call:
      operation(a.path, tapped);
      return;
    case Do::Target:
      if (plat::Clip* c = clipAt(base, a.path)) {
        kit::arm(*c, frame().controlEvent, "hitobject",
                 [this](plat::Event& ev) { useSelectedItemOn(ev.currentTarget); });
      }
      return;
    case Do::Pickup:
      if (plat::Clip* c = clipAt(base, a.path)) {
        if (flags.get("th" + std::to_string(numberInPath(a.path, "thing")))) c->visible = false;
        kit::arm(*c, frame().controlEvent, "addstoragefunction",
                 [this](plat::Event& ev) { pickUp(ev.currentTarget); });
      }
      return;
    case Do::CountedPickup:
      if (plat::Clip* c = clipAt(base, a.path)) {
        int counted = a.n;
        if (counted < 1 || counted > static_cast<int>(tables_.counted.size())) return;
        const CountedItem& item = tables_.counted[static_cast<std::size_t>(counted - 1)];
        if (flags.get(item.flagStem + std::to_string(numberInPath(a.path, item.pieceStem))))
          c->visible = false;
        kit::arm(*c, frame().controlEvent, "addfun" + std::to_string(counted),
                 [this, counted](plat::Event& ev) { pickUpPiece(counted, ev.currentTarget); });
      }
      return;
    case Do::CountDown:
      bar.useCountedPiece(a.n);
      return;
    case Do::Picture:
      if (plat::Clip* c = clipAt(base, a.path))
        if (flags.get("th" + std::to_string(numberInPath(a.path, "thing")))) c->visible = false;
      return;
    case Do::Control:
      if (plat::Clip* c = clipAt(base, a.path)) wireControl(c, a, base);
      return;
    case Do::StepOn: {
      int from = base.currentState();
      plat::Handle<plat::Clip> clip(&base);
      // Bound to the clip: a clip that has left its view never steps on.
      plat::rt().clock().delay(a.n, &base, [clip, from] {
        plat::Clip* c = clip.get();
        if (c && c->currentState() == from) c->nextState();
      });
      return;
    }
    case Do::After: {
      plat::Handle<plat::Clip> clip(&base);
      const std::vector<Action>* then = &a.then;
      plat::rt().clock().delay(a.n, &base, [this, clip, then] {
        if (plat::Clip* c = clip.get()) run(*then, *c);
      });
      return;
    }
    case Do::Later: {
      const std::vector<Action>* then = &a.then;
      // Bound to the scene: it dies with the scene, not with the view it was started in.
      plat::rt().clock().delay(a.n, this, [this, then] {
        plat::ClipPtr keep = shared_from_this();
        for (const auto& step : *then)
          if (flags.holds(step.when) && (!namesClip(step.what) || find(step.path)))
            runOne(step, *this, nullptr);
      });
      return;
    }
  }
}

void SceneB::wireControl(plat::Clip* c, const Action& a, plat::Clip& base) {
  plat::Handle<plat::Clip> owner(&base);
  const std::vector<Action>* then = &a.then;
  kit::arm(*c, frame().controlEvent, "control", [this, owner, then](plat::Event&) {
    if (plat::Clip* b = owner.get()) run(*then, *b);
  });
}

}  // namespace levels::template_b
