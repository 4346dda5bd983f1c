#include "shell/mainclass.h"

#include <stdexcept>

#include "platform/runtime.h"
#include "shell/lang/languages.h"
#include "shell/save_values.h"
#include "shell/wiring.h"

namespace shell {

namespace {

Mainclass* g_instance = nullptr;

// The keys the title page and the quit dialog ask for.
constexpr const char* kQuestionKey = "IDS_TR_ARE_YOU_SURE=";
constexpr const char* kYesKey = "IDS_TR_YES=";
constexpr const char* kNoKey = "IDS_TR_NO=";

}  // namespace

Mainclass& mainclass() {
  if (!g_instance) throw std::logic_error("there is no document object");
  return *g_instance;
}

Mainclass* findMainclass() {
  return g_instance;
}

// Start-up, in the order the game has always kept: scripts, adverts, device, keys, the save
// record, the language tables, then what the record restores.
Mainclass::Mainclass() {
  g_instance = this;
  getstring[3] = kQuestionKey;
  getstring[4] = kYesKey;
  getstring[5] = kNoKey;

  registerPageScripts();
  auto& rt = plat::rt();
  bannerID = rt.settings().ad("bannerID");
  fullID = rt.settings().ad("fullID");
  rt.ads().showBanner(bannerID, 320, 50, "bottom-center");
  // The stage set-up waits for the stage (addedToStage).
  rt.lifecycle().keepAwake = true;
  rt.lifecycle().onKey("Mainclass", [this](plat::Key k) { handleKeys(k); });
  // The stop panel is hidden once the page objects exist (addedToStage).
  rt.record(kRecordName);
  loadLanguageTables();
  restoreFromRecord();
  exposeFields();
}

Mainclass::~Mainclass() {
  if (plat::Runtime::exists()) {
    auto& rt = plat::rt();
    rt.lifecycle().offKey("Mainclass");
    detachActivation();
    // The intervals call back into this object.
    for (int n = 1; n <= kLevels; ++n) rt.clock().clear(tIds_[n]);
  }
  if (g_instance == this) g_instance = nullptr;
}

void Mainclass::addedToStage() {
  initFun2();
  hideStopPanel();
}

// Stage set-up: the design area fills the screen exactly, aligned top left, full screen.
void Mainclass::initFun2() {
  auto& life = plat::rt().lifecycle();
  life.keepAwake = true;
  life.exactFit = true;
  life.fullScreen = true;
}

void Mainclass::registerPageScripts() {
  onState(1, [this] { enterLoadingPage(); });
  onState("playPage", [this] { enterTitlePage(); });
  onState("levelpage", [this] { enterLevelSelect(); });
  onState("addlevel", [this] { enterGamePage(); });
  onState("escapepage", [this] { enterLevelComplete(); });
  onState("scorepage", [this] { enterTotals(); });
  onState("compage", [this] { enterEndPage(); });
}

plat::Clip* Mainclass::ophide() const {
  return child("ophide");
}
plat::Clip* Mainclass::options() const {
  return child("options");
}
plat::Clip* Mainclass::gamesPanel_mc() const {
  return child("gamesPanel_mc");
}

void Mainclass::gotoPage(std::string_view label) {
  gotoAndStop(label);
}

void Mainclass::pageFromLevel(const plat::Clip* scene, std::string_view label) {
  // A scene left behind (its page gone, or a newer scene hosted) has no say over the pages.
  if (!scene || scene != bgClip.get() || !scene->onStage() || currentLabel() != "addlevel") return;
  gotoPage(label);
}

void Mainclass::hideStopPanel() {
  if (plat::Clip* panel = placed(*this, "stopPanel")) panel->visible = false;
}

void Mainclass::exposeFields() {
  expose("lev", &lev);
  expose("selectCnt", &selectCnt);
  expose("selvar", &selvar);
  expose("optionsVar", &optionsVar);
  expose("gamePauseVar", &gamePauseVar);
  expose("pauseSoundVar", &pauseSoundVar);
  expose("soundVar", &soundVar);
  for (int n = 1; n <= kLevels; ++n) {
    std::string num = std::to_string(n);
    expose("tId" + num, &tIds_[static_cast<std::size_t>(n)]);
    expose("timeCount" + num, &timeCount[static_cast<std::size_t>(n)]);
    expose("gameScore" + num, &gameScore[static_cast<std::size_t>(n)]);
  }
  expose("overallScore", [this] { return plat::Value(static_cast<double>(overallScore)); });
  expose("overallTime", [this] { return plat::Value(static_cast<double>(overallTime)); });
  // A clip field reads as the class of the clip it holds, "" while it holds none.
  expose("bgClip", [this] {
    plat::Clip* c = bgClip.get();
    return plat::Value(c ? c->className() : std::string());
  });
  expose("bgmObj", [] { return plat::Value(std::string("bgSound")); });
  expose("bgSoundChannel", &bgSoundChannel);
  expose("sharedObj", [] { return plat::Value(std::string(kRecordName)); });
  expose("strloc", &strloc);
  // An unset text reads as "" and an unset loc2 as 0: no set one is ever empty or 0.
  auto optionalText = [](const std::optional<std::string>* f) {
    return [f] { return plat::Value(f->value_or("")); };
  };
  expose("loc1", optionalText(&loc1));
  expose("loc2", [this] { return plat::Value(static_cast<double>(loc2.value_or(0))); });
  // A table reads as its size in bytes.
  for (int n = 1; n <= kLanguages; ++n) {
    const std::string* bytes = &byteAarray[static_cast<std::size_t>(n)];
    expose("byteAarray" + std::to_string(n),
           [bytes] { return plat::Value(static_cast<double>(bytes->size())); });
  }
  for (int n = 1; n <= 7; ++n)
    expose("getstring" + std::to_string(n), optionalText(&getstring[static_cast<std::size_t>(n)]));
  // The list's display names and flag labels, entry 0 empty as the list keeps them.
  expose("larr", [] {
    std::string all;
    for (const Language& l : languages()) all += "," + std::string(l.displayName);
    return plat::Value(all);
  });
  expose("larr1", [] {
    std::string all;
    for (const Language& l : languages()) all += "," + std::string(l.flagLabel);
    return plat::Value(all);
  });
  expose("commanString1", optionalText(&commanString1));
  expose("commanString2", optionalText(&commanString2));
  expose("bannerID", &bannerID);
  expose("fullID", &fullID);
}

}  // namespace shell
