/*
 * Both functions climb the parent chain: one narrows a clip's display bounds by the masks it
 * meets, the other looks for a given clip on the way up.
 */
#include "app/game/screen_area.h"

namespace game {

plat::Rect visibleArea(const plat::Clip& clip, const plat::Rect& designArea) {
  plat::Rect area = clip.boundsIn(nullptr).intersected(designArea);
  for (const plat::Clip* p = clip.parent(); p && !area.empty(); p = p->parent())
    if (p->mask) area = area.intersected(p->globalMatrix().applyBounds(*p->mask));
  return area;
}

bool isWithin(const plat::Clip* inner, const plat::Clip* outer) {
  for (const plat::Clip* c = inner; c; c = c->parent())
    if (c == outer) return true;
  return false;
}

}  // namespace game
