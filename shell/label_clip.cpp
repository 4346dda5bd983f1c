/*
 * Gives caption clips their text in the current language. Entering a state schedules a fetch 0 ms
 * later; the fetch works out the key, hands it to the main clip in commanString1, runs getLanguage
 * and copies commanString2 into txt. Labels share those two strings, so a fetch must set, look up
 * and copy in one go. The registration at the end ties class names to keys.
 */
#include "shell/label_clip.h"

#include <array>
#include <utility>

#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {

constexpr const char* kSoundOffKey = "IDS_TR_SOUND_OFF=";
constexpr const char* kSoundOnKey = "IDS_TR_SOUND_ON=";

struct FixedLabel {
  const char* className;
  const char* key;
};

// One key each. The sound toggle and the level-complete caption have classes of their own.
constexpr std::array<FixedLabel, 27> kFixedLabels{{
    {"CXGH_2606", "IDS_TR_CONGRATULATION="},
    {"FXDGB_2555", "IDS_TR_OPTION="},
    {"NCXHF_2607", "IDS_TR_OVER_ALL_TIME="},
    {"NCXH_2505", "IDS_TR_LEVEL_SELECT="},
    {"Symbol14_2380", "IDS_TR_PLAY="},
    {"Symbol14copy2_2609", "IDS_TR_NEXT="},
    {"Symbol14copy3_2662", "IDS_TR_REPLAY="},
    {"Symbol16_2506", "IDS_TR_MORE_GAMES="},
    {"Symbol16copy9_2563", "IDS_TR_MENU="},
    {"Symbol17copy4_2564", "IDS_TR_WALKTHROUGH="},
    {"Symbol21copy_13", "IDS_TR_ARE_YOU_SURE="},
    {"Symbol22copy_14", "IDS_TR_YES="},
    {"Symbol23copy_15", "IDS_TR_NO="},
    {"Symbol5copy29_2565", "IDS_TR_LEVEL_SELECT="},
    {"drryutficopy_2381", "IDS_TR_Title="},
    {"dyhgk_2608", "IDS_TR_GAME_SCORE="},
    {"fujygik_2548", "IDS_TR_COMING_SOON="},
    {"ghjjghkjhlkcopy_2511", "IDS_TR_LEVEL_1="},
    {"ghjjghkjhlk_2517", "IDS_TR_LEVEL_2="},
    {"ghjjghkjhlkcopy2_2527", "IDS_TR_LEVEL_3="},
    {"ghjjghkjhlkcopy2_2523", "IDS_TR_LEVEL_4="},
    {"ghjjghkjhlkcopy3_2537", "IDS_TR_LEVEL_5="},
    {"ghjjghkjhlkcopy4_2533", "IDS_TR_LEVEL_6="},
    {"ghjjghkjhlkcopy5_2545", "IDS_TR_LEVEL_7="},
    {"ghjjghkjhlkcopy6_2542", "IDS_TR_LEVEL_8="},
    {"uiyhol_2550", "IDS_TR_LEVEL_9="},
    {"hlhjlcopy_2568", "IDS_TR_LEVEL_SCORE="},
}};

// The level-complete caption names the level last chosen, read when it fetches.
std::string levelCompletedKey() {
  // Level 1 stands in when no main clip is found. With lev at 4 the key is "IDS_TR_LEVELCOM_4=".
  Mainclass* shell = findMainclass();
  return "IDS_TR_LEVELCOM_" + std::to_string(shell ? shell->lev : 1) + "=";
}

}  // namespace

LabelClip::LabelClip(std::function<std::string()> keyOf) : keyOf_(std::move(keyOf)) {
  if (keyOf_) fetchOnEntry(1, keyOf_);
}

void LabelClip::fetchOnEntry(int state, std::function<std::string()> key) {
  // The key function is kept rather than its result, so it is asked again at each fetch. The
  // delayed call owns a copy because it runs after this handler has returned.
  onState(state, [this, key = std::move(key)] {
    plat::rt().clock().delay(0, this, [this, key] { fetch(key()); });
  });
}

void LabelClip::hdd() {
  if (keyOf_) fetch(keyOf_());
}

void LabelClip::fetch(const std::string& key) {
  Mainclass* shell = findMainclass();
  if (!shell) return;
  shell->commanString1 = key;
  shell->getLanguage();
  // Without a result the caption keeps the text it had.
  if (shell->commanString2)
    if (plat::Clip* txt = child("txt")) txt->setText(*shell->commanString2);
}

// The base class covers state 1 with the sound-off key, and state 2 is added here. hdd() therefore
// fetches the sound-off text in either state.
SoundToggleLabel::SoundToggleLabel() : LabelClip([] { return std::string(kSoundOffKey); }) {
  fetchOnEntry(2, [] { return std::string(kSoundOnKey); });
}

void SoundToggleLabel::hdd1() {
  fetch(kSoundOnKey);
}

void registerLabelClips(plat::Library& library) {
  for (const FixedLabel& label : kFixedLabels) {
    std::string key = label.key;
    // The key is copied into the factory and again into each clip's own function, so neither
    // depends on the loop's local string.
    library.registerClass(label.className,
                          [key] { return std::make_shared<LabelClip>([key] { return key; }); });
  }
  library.registerClass<SoundToggleLabel>("Symbol25_2566");
  library.registerClass("rtretertcopy_2567",
                        [] { return std::make_shared<LabelClip>(levelCompletedKey); });
}

}  // namespace shell
