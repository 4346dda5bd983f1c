#pragma once
// What the game asks of the device: sound, outbound links, lifecycle and the back key.
// The window supplies real ones; headless runs record the calls.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plat {

class SoundService {
 public:
  virtual ~SoundService() = default;
  // Plays a library sound looped `loops` times from startMs; returns a channel number.
  virtual int play(const std::string& sound, double startMs, int loops);
  virtual void stopAll();
  // What was asked, for tests and the runner: "play bgSound 0 2147483647", "stopAll".
  std::vector<std::string> calls;
  int playing = 0;  // sounds started since the last stop-all
 private:
  int nextChannel_ = 1;
};

// Opens a web page outside the game. Only http and https addresses are passed on.
class Links {
 public:
  std::function<void(const std::string&)> launcher;  // set by the window
  bool open(const std::string& url);
  static bool allowed(const std::string& url);
  std::string last;
  std::vector<std::string> opened;
};

enum class Key { Back, Other };

class Lifecycle {
 public:
  using Listener = std::function<void()>;
  void onActivate(std::string key, Listener fn) { activate_[std::move(key)] = std::move(fn); }
  void onDeactivate(std::string key, Listener fn) { deactivate_[std::move(key)] = std::move(fn); }
  void offActivate(const std::string& key) { activate_.erase(key); }
  void offDeactivate(const std::string& key) { deactivate_.erase(key); }
  void onKey(std::string key, std::function<void(Key)> fn) {
    keys_[std::move(key)] = std::move(fn);
  }
  void offKey(const std::string& key) { keys_.erase(key); }

  void activate();
  void deactivate();
  // Delivers a key press to the listeners. The back key is never consumed: the caller still
  // does the device's own back action afterwards.
  void keyPress(Key k);

  void exit() { exitRequested = true; }
  bool exitRequested = false;
  bool active = true;
  bool keepAwake = false;
  bool fullScreen = false;
  bool exactFit = false;  // design area stretched to the window, aspect not kept, top left

 private:
  std::map<std::string, Listener> activate_, deactivate_;
  std::map<std::string, std::function<void(Key)>> keys_;
};

}  // namespace plat
