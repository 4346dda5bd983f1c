#include "shell/links.h"

#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace shell {

std::string walkthroughLink(int level) {
  return "walkthrough" + std::to_string(level);
}
std::string moreGamesLink(int entry) {
  return "moreGames" + std::to_string(entry);
}

void openLink(const std::string& setting) {
  std::string url = plat::rt().settings().link(setting);
  if (url.empty()) {
    plat::rt().trace("links: no target for '" + setting + "'");
    return;
  }
  plat::rt().links().open(url);
}

void Mainclass::rateFun() {
  openLink(kStoreLink);
}
void Mainclass::ratefun2() {
  rateFun();
}
void Mainclass::openMakerLink() {
  openLink(kMakerLink);
}

void Mainclass::walkFun() {
  if (lev >= 1 && lev <= kLevels) openLink(walkthroughLink(lev));
}

// Runs as the totals page opens; detaching first keeps a return from the store from restarting the
// music through onActivate.
void Mainclass::removeEventFun() {
  detachActivation();
  rateFun();
}

}  // namespace shell
