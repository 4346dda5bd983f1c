#include "levels/template_a/bar_clips.h"

namespace levels::template_a {

BarSlot::BarSlot() {
  expose("free", &free);
  expose("objectId", &objectId);
}

ItemIcon::ItemIcon() {
  expose("id", &id);
  expose("refid", &refid);
  expose("pressed", &pressed);
}

}  // namespace levels::template_a
