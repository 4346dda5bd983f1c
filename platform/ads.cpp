#include "platform/ads.h"

namespace plat {

void AdService::showBanner(const std::string& unitId, int width, int height,
                           const std::string& position) {
  calls.push_back("banner " + unitId + " " + std::to_string(width) + "x" + std::to_string(height) +
                  " " + position);
  bannerShown_ = true;
  bannerW_ = width, bannerH_ = height;
}

void AdService::showInterstitial() {
  calls.push_back("show");
  ++shows_;
  if (!ready_) return;
  ready_ = false;
  showing_ = true;
}

void AdService::cacheInterstitial(const std::string& unitId) {
  calls.push_back("cache " + unitId);
  ++requests_;
  if (headless_ || ready_ || loading_) return;
  // The offline provider "loads" an advert in a second.
  loading_ = true;
  clock_.delay(1000, plat::unbound, [this] {
    loading_ = false;
    ready_ = true;
  });
}

}  // namespace plat
