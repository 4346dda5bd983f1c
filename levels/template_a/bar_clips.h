#pragma once
// The pieces of the inventory bar that carry fields of their own: the numbered slots "pos" N
// and the item icons "obj" N.
#include "platform/clip.h"

namespace levels::template_a {

class BarSlot : public plat::Clip {
 public:
  BarSlot();
  int free = 0;      // 1 while the slot holds an item (or was just granted to one)
  int objectId = 0;  // the item in the slot, 0 for none
};

class ItemIcon : public plat::Clip {
 public:
  ItemIcon();
  int id = 0;       // its own item number, set at placement
  int refid = 0;    // the slot that holds it
  int pressed = 0;  // reset at each placement
};

}  // namespace levels::template_a
