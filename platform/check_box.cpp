#include "platform/check_box.h"

namespace plat {

CheckBox::CheckBox() {
  buttonMode = true;
  setText("");
  expose("selected", [this] { return Value(selected.get()); });
  on(EventType::Tap, "toggle", [this](Event&) { selected = !selected; });
}

void CheckBox::setLabelStyle(const TextStyle& style) {
  if (!textField) textField.emplace();
  textField->style = style;
}

}  // namespace plat
