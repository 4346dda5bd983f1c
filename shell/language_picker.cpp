// The title page's language box and its drop-down list of the 33 languages.
#include <string>

#include "platform/runtime.h"
#include "shell/lang/languages.h"
#include "shell/mainclass.h"
#include "shell/wiring.h"

namespace shell {

using plat::EventType;

void Mainclass::startfunloc() {
  plat::Clip* box = placed(*this, "combobox");
  plat::Clip* list = placed(*this, "langbox");
  if (!box || !list) return;
  plat::Clip* boxText = placed(*box, "txt");
  plat::Clip* boxFlag = placed(*box, "flag");
  if (boxText) boxText->setText("english");
  if (boxFlag) boxFlag->gotoAndStop("en");
  if (loc1) {
    if (boxText) boxText->setText(*loc1);
    if (boxFlag && loc2) boxFlag->gotoAndStop(*loc2);
  }
  showRateState();
  list->visible = false;
  box->buttonMode = true;
  // The list stays out while the pointer is over the box or the list.
  for (plat::Clip* c : {box, list}) {
    c->on(EventType::Hover, "over_fun", [this](plat::Event&) { over_fun(); });
    c->on(EventType::HoverOut, "out_fun", [this](plat::Event&) { out_fun(); });
  }
  for (const Language& language : languages()) {
    plat::Clip* row = placed(*list, "lb" + std::to_string(language.number));
    if (!row) continue;
    wire(row, EventType::TapDown, "click_fun", [this](plat::Event& ev) { click_fun(ev); });
    if (plat::Clip* text = placed(*row, "txt")) text->setText(std::string(language.displayName));
    if (plat::Clip* flag = placed(*row, "flag")) flag->gotoAndStop(language.flagLabel);
  }
}

void Mainclass::over_fun() {
  if (plat::Clip* list = child("langbox")) list->visible = true;
}

void Mainclass::out_fun() {
  if (plat::Clip* list = child("langbox")) list->visible = false;
}

// A row answers only a tap on its text: the text is what the choice keeps.
void Mainclass::click_fun(plat::Event& ev) {
  plat::Clip* row = ev.currentTarget;
  plat::Clip* hit = ev.target;
  if (!row || !hit || !hit->textField || hit->parent() != row) return;
  int n = row->numberAfter("lb");
  if (n < 1 || n > kLanguages) return;
  strloc = n;
  loc1 = hit->text();
  plat::Clip* rowFlag = row->child("flag");
  loc2 = rowFlag ? rowFlag->currentState() : n;
  if (plat::Clip* box = child("combobox")) {
    if (plat::Clip* text = box->child("txt")) {
      text->setText("");
      text->setText(*loc1);
    }
    if (plat::Clip* flag = box->child("flag")) flag->gotoAndStop(*loc2);
  }
  showRateState();
  getLanguage();
  saveLanguageChoice();
  out_fun();
}

}  // namespace shell
