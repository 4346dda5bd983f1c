#pragma once
// A label clip: a caption that fetches its own text in the current language each time its
// first state is entered (0 ms later, so after the entry script of the page it stands on),
// and puts it into its text field `txt`. A language change does not re-text one already shown.
#include <functional>
#include <string>

#include "platform/clip.h"
#include "platform/library.h"

namespace shell {

class LabelClip : public plat::Clip {
 public:
  // keyOf gives the key at the moment of the fetch ("IDS_TR_PLAY=").
  explicit LabelClip(std::function<std::string()> keyOf);
  // Sets the shell's asked key, runs the lookup and copies its result into txt.
  void hdd();

 protected:
  // Fetches `key` 0 ms after each entry of `state`.
  void fetchOnEntry(int state, std::function<std::string()> key);
  void fetch(const std::string& key);

 private:
  std::function<std::string()> keyOf_;
};

// The sound toggle's caption: "sound off" while the music plays (state 1), "sound on" while
// it is muted (state 2).
class SoundToggleLabel : public LabelClip {
 public:
  SoundToggleLabel();
  void hdd1();
};

// Registers the 29 label clip classes under their names.
void registerLabelClips(plat::Library& library);

}  // namespace shell
