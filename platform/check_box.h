#pragma once
// A check box with a caption: a tap toggles its mark.
#include "platform/clip.h"

namespace plat {

class CheckBox : public Clip {
 public:
  CheckBox();
  Marked<bool> selected = false;
  void setLabel(std::string label) { setText(std::move(label)); }
  void setLabelStyle(const TextStyle& style);
};

}  // namespace plat
