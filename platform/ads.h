#pragma once
// The advertising service, a single instance per run. The built-in offline provider shows
// placeholders: a banner strip, and a full-screen interstitial that closes on a tap.
#include <string>
#include <vector>

#include "platform/clock.h"

namespace plat {

class AdService {
 public:
  // Headless: an interstitial becomes ready only when a script says so.
  AdService(Clock& clock, bool headless) : clock_(clock), headless_(headless) {}

  void showBanner(const std::string& unitId, int width, int height, const std::string& position);
  bool isInterstitialReady() const { return ready_; }
  void showInterstitial();
  void cacheInterstitial(const std::string& unitId);
  void closeInterstitial() { showing_ = false; }
  void makeReady() { ready_ = true; }
  // As headless: an interstitial becomes ready only by makeReady (a play script in a window).
  void readyOnlyWhenTold() { headless_ = true; }

  bool bannerShown() const { return bannerShown_; }
  int bannerWidth() const { return bannerW_; }
  int bannerHeight() const { return bannerH_; }
  bool interstitialShowing() const { return showing_; }
  int requests() const { return requests_; }
  int shows() const { return shows_; }
  std::vector<std::string> calls;

 private:
  Clock& clock_;
  bool headless_;
  bool ready_ = false, showing_ = false, bannerShown_ = false, loading_ = false;
  int bannerW_ = 0, bannerH_ = 0, requests_ = 0, shows_ = 0;
};

}  // namespace plat
