/*
 * Default device services: sound requests are only written down, web addresses are filtered before
 * a launcher gets them, and lifecycle events fan out to keyed listeners.
 */
#include "platform/services.h"

#include <iostream>

namespace plat {

int SoundService::play(const std::string& sound, double startMs, int loops) {
  calls.push_back("play " + sound + " " + std::to_string(static_cast<long long>(startMs)) + " " +
                  std::to_string(loops));
  ++playing;
  return nextChannel_++;
}

void SoundService::stopAll() {
  calls.push_back("stopAll");
  playing = 0;
}

bool Links::allowed(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!starts("http://") && !starts("https://")) return false;
  // No control characters or blanks: the address goes to another program as one argument.
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7F) return false;
  return true;
}

bool Links::open(const std::string& url) {
  if (!allowed(url)) {
    std::cerr << "links: refused to open '" << url << "' (only http and https addresses)\n";
    return false;
  }
  // Recorded even when no launcher is set, so a true result means the address was accepted, not
  // that a page opened.
  last = url;
  opened.push_back(url);
  if (launcher) launcher(url);
  return true;
}

void Lifecycle::activate() {
  active = true;
  // Iterates over a copy, since a listener may add or remove entries. One removed earlier in the
  // round is skipped, and a newly added key waits for the next round.
  auto ls = activate_;
  for (auto& [k, fn] : ls)
    if (activate_.count(k)) fn();
}

void Lifecycle::deactivate() {
  active = false;
  auto ls = deactivate_;
  for (auto& [k, fn] : ls)
    if (deactivate_.count(k)) fn();
}

void Lifecycle::keyPress(Key key) {
  auto ls = keys_;
  for (auto& [k, fn] : ls)
    if (keys_.count(k)) fn(key);
}

}  // namespace plat
