#include "shell/preloader.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace shell {

namespace {
constexpr const char* kFrameKey = "PreloaderClass.loadSwf";
constexpr int kPauseMs = 1000;
}  // namespace

PreloaderClass::PreloaderClass() {
  expose("loadedval", &loadedval);
  expose("txtPerct", &txtPerct);
  expose("loadingVar", &loadingVar);
}

void PreloaderClass::addedToStage() {
  plat::rt().onFrame(
      kFrameKey, [this] { loadSwf(); }, this);
}

void PreloaderClass::loadSwf() {
  // Halves round up.
  txtPerct = std::floor(bytesLoaded_ / bytesTotal_ * 100 + 0.5);
  if (txtPerct > loadedval) loadedval += 1;
  // The bar of the loading art fills with the count, so the page is seen to move.
  if (plat::Clip* bar = find("_mc.bar")) bar->scaleX = std::clamp(loadedval, 0.0, 100.0) / 100;
  if (loadedval <= 100 && txtPerct >= 100 && !loadingVar && loadedval >= 100) {
    loadingVar = true;
    plat::rt().offFrame(kFrameKey);
    plat::rt().clock().delay(kPauseMs, this, [this] { loadCompleteFun(); });
  }
}

void PreloaderClass::loadCompleteFun() {
  root()->gotoAndPlay(2);
}

}  // namespace shell
