#pragma once
// Item selection and item panels of the first template. A tap on a bar icon makes its item the
// selected one (dimmed, with a magenta glow) and sets its selection flag hN; an item with a
// panel opens the panel instead, shown in place over the scene, and the panel's close rules
// decide from the level's flags how the icon looks next or whether the item leaves the bar.
#include <vector>

#include "levels/template_a/scene_tables.h"
#include "platform/clip.h"

namespace levels::template_a {

class SceneA;

class ItemSelection {
 public:
  explicit ItemSelection(SceneA& scene) : scene_(scene) {}

  void select(int item);  // inventobjNfunc
  void release();         // by the back handlers before they change view
  void clearUseFlags();   // `objvarfunc`: the flags of the items without a panel

  const ItemPanel* panelOf(int item) const;
  plat::Clip* panelClip(const ItemPanel& p) const;
  void openPanel(const ItemPanel& p);
  void closePanel(const ItemPanel& p);  // closeKfunc

  plat::Handle<plat::Clip> dummyObjMc;  // the icon last selected; never set back to none
  bool panel = false;                   // an item panel or the level's options panel is open

  static plat::GlowFilter selectedGlow();  // `glowVarh`
  static plat::GlowFilter releasedGlow();  // `glowvar`

 private:
  void applyEffect(const ItemPanel& p, const CloseRule& rule);
  SceneA& scene_;
  mutable bool panelsIndexed_ = false;
  mutable std::vector<const ItemPanel*> panelByItem_;  // the panel of item k at index k
};

}  // namespace levels::template_a
