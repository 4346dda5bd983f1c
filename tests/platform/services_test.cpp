// Outbound links, the advertising service and the application lifecycle.
#include <string>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

struct LinkCase {
  std::string url;
  bool allowed;
};

TEST(LinksTest, OnlyHttpAndHttpsAddressesWithoutBlanksOrControlsAreOpened) {
  // The explicit length of 22 keeps the NUL and the x behind it; without it the string would end
  // at the slash and be an allowed address. Bytes above 0x7F pass, as in the UTF-8 path, but 0x7F
  // itself is a control character.
  const std::vector<LinkCase> cases = {
      {"http://example.com", true},
      {"https://example.com/games?id=12&x=%20y", true},
      {"https://example.com/caf\xC3\xA9", true},
      {"", false},
      {"example.com", false},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"httpx://example.com", false},
      {"http:/example.com", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"https://example.com/\t", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7F", false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.url);
    EXPECT_EQ(plat::Links::allowed(tc.url), tc.allowed);
    plat::Links links;
    std::vector<std::string> launched;
    // Stands in for the real launcher, so the test records addresses and starts no browser.
    links.launcher = [&](const std::string& u) { launched.push_back(u); };
    EXPECT_EQ(links.open(tc.url), tc.allowed);
    EXPECT_EQ(launched, tc.allowed ? std::vector<std::string>{tc.url} : std::vector<std::string>{});
    EXPECT_EQ(links.last, tc.allowed ? tc.url : "");
  }
}

// One moment at which readiness is checked, in either mode.
struct AdCase {
  bool headless;
  plat::Ms after;  // time since the advert was asked for
  bool ready;
};

// Offline, the advert is not ready at 999 ms and is ready at 1000. Headless, waiting never makes
// it ready, not even after a minute; only makeReady does, which keeps headless runs free of
// unexpected adverts.
TEST(AdServiceTest, OfflineAnAdvertIsReadyASecondAfterCachingHeadlessOnlyWhenToldSo) {
  const std::vector<AdCase> cases = {
      {false, 0, false}, {false, 999, false}, {false, 1000, true},
      {true, 0, false},  {true, 1000, false}, {true, 60'000, false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(std::string(tc.headless ? "headless " : "offline ") + std::to_string(tc.after));
    plat::Runtime rt(plat::Settings{}, tc.headless);
    rt.ads().cacheInterstitial("unit");
    rt.ads().cacheInterstitial("unit");  // asked again while loading
    rt.advanceBy(tc.after);
    EXPECT_EQ(rt.ads().isInterstitialReady(), tc.ready);
    // Both calls are counted, although the second one starts no load of its own.
    EXPECT_EQ(rt.ads().requests(), 2);
    rt.advanceBy(5000);
    EXPECT_EQ(rt.ads().isInterstitialReady(), !tc.headless);  // one load, not two
    rt.ads().makeReady();
    EXPECT_TRUE(rt.ads().isInterstitialReady());
  }
}

class ServicesRuntimeTest : public RuntimeTest {};

TEST_F(ServicesRuntimeTest, AShownAdvertTakesOneTapThatClosesItAndShowsOnlyWhenReady) {
  plat::Clip* b = addBox(*stage, "play_btn", 0, 0, 100, 100);
  std::vector<std::string> got;
  b->on(plat::EventType::TapDown, "log", [&](plat::Event&) { got.push_back("down"); });
  b->on(plat::EventType::Tap, "log", [&](plat::Event&) { got.push_back("tap"); });
  // A whole tap in the middle of the button, so both of its listeners would log if it got through.
  auto tap = [&] {
    rt.input().pointerDown({50, 50});
    rt.input().pointerUp({50, 50});
  };
  rt.ads().showInterstitial();  // nothing ready: nothing shown
  EXPECT_FALSE(rt.ads().interstitialShowing());
  rt.ads().makeReady();
  rt.ads().showInterstitial();
  EXPECT_TRUE(rt.ads().interstitialShowing());
  EXPECT_FALSE(rt.ads().isInterstitialReady());  // used up
  tap();
  EXPECT_FALSE(rt.ads().interstitialShowing());
  EXPECT_TRUE(got.empty()) << "the closing tap reached the game";
  // The same tap now reaches the button, which proves that the advert, and not a misplaced point,
  // kept the first one away.
  tap();
  EXPECT_EQ(got, (std::vector<std::string>{"down", "tap"}));
}

TEST(LifecycleTest, ListenersHearActivateDeactivateAndKeys) {
  plat::Lifecycle life;
  std::vector<std::string> log;
  life.onActivate("music", [&] { log.push_back("on music"); });
  life.onActivate("timer", [&] { log.push_back("on timer"); });
  // The timer listener is removed while the call is still going through the listeners, so it must
  // not run: "off timer" never appears in the log.
  life.onDeactivate("music", [&] {
    log.push_back("off music");
    life.offDeactivate("timer");  // a listener may detach another during the call
  });
  life.onDeactivate("timer", [&] { log.push_back("off timer"); });
  life.onKey("quit", [&](plat::Key k) { log.push_back(k == plat::Key::Back ? "back" : "key"); });

  life.deactivate();
  EXPECT_FALSE(life.active);
  life.activate();
  EXPECT_TRUE(life.active);
  life.keyPress(plat::Key::Back);
  life.offActivate("music");
  life.offKey("quit");
  // Activating while already active still notifies the listeners. Only the timer is left, and the
  // key press after it finds no listener.
  life.activate();
  life.keyPress(plat::Key::Back);
  EXPECT_EQ(log,
            (std::vector<std::string>{"off music", "on music", "on timer", "back", "on timer"}));
}

// Ten seconds hold far more than three frames. The exit asked for in the third must end advanceBy
// early, so the count stays at 3.
TEST_F(ServicesRuntimeTest, ExitStopsTheClockFromRunningFurther) {
  int frames = 0;
  rt.onFrame("count", [&] {
    if (++frames == 3) rt.lifecycle().exit();
  });
  rt.advanceBy(10'000);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(rt.lifecycle().exitRequested);
}

}  // namespace
}  // namespace plattest
