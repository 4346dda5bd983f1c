#pragma once
// A level scene of the first template: a clip whose labelled states are the level's views
// (main views, close-ups "s" N, "endpage"). It holds all of the level's progress, the
// inventory bar, the selection and panels, and the level's own options panel; its clips and
// puzzles find it as their ancestor and use only the members offered below.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "levels/kit/flag_store.h"
#include "levels/kit/level_scene.h"
#include "levels/template_a/inventory_bar.h"
#include "levels/template_a/item_selection.h"
#include "levels/template_a/level_options.h"
#include "levels/template_a/scene_tables.h"
#include "platform/clip.h"

namespace levels::template_a {

class SceneA : public kit::LevelScene {
 public:
  // The tables are the level's static data and outlive every scene.
  explicit SceneA(const SceneConfig& config);

  const SceneConfig& config() const { return config_; }

  // ---- Flags ----
  kit::FlagStore& flags() { return flags_; }
  bool* flag(std::string_view name) { return flags_.find(name); }  // nullptr: the level lacks it
  bool holds(const Conditions& when) const { return flags_.holds(when); }
  bool& ph(int n) { return ph_[n]; }
  bool& n(int item) { return n_[item]; }
  bool& h(int item) { return h_[item]; }
  bool& mi(int item) { return mi_[item]; }
  // An integer field of the level's tables (`countb1`); a name the level lacks reads scratch.
  int& counter(std::string_view name);

  InventoryBar& bar() { return bar_; }
  ItemSelection& selection() { return selection_; }
  LevelOptions& options() { return options_; }

  // ---- Offered to the level's clips and puzzles ----
  void pickUpPiece(plat::Event& ev);      // the pickup handler
  void addPiece(plat::Event& ev);         // `addball`, `addcell`: one piece of a counted item
  void removeItem(int item);              // miN, then `moveinventory`
  void goToView(std::string_view label);  // change of view by label
  // A puzzle's late success step: back to returnView only while the puzzle's view is shown.
  void returnFrom(std::string_view puzzleView, std::string_view returnView);
  plat::Clip* backButton() const { return child("back_btn"); }
  // An animation keeps the player on its view: `back_btn` hidden until released.
  void holdBack();
  void releaseBack();
  bool backHeld() const { return backHeld_ > 0; }

  // Runs the handler `use` of a control armed by owner (the scene or one of its clips).
  void runUse(const std::string& use, plat::Clip& owner, plat::Clip& control);
  // A check that succeeds may return to its view only while puzzleView, where it was asked
  // for, is still shown.
  void runCheck(const std::string& check, std::string_view puzzleView);
  // Runs a view's or clip's entry rules with paths below owner.
  void applyRules(plat::Clip& owner, const std::vector<Rule>& rules);
  void arm(plat::Clip& control, const std::string& use, plat::Clip& owner);

  // The view a close-up's back button returns to.
  const std::string& backView() const { return backView_; }

 protected:
  void addedToStage() override;

 private:
  void registerViews();
  void mainEntry(const MainView& view, const View* rules);
  void firstEntry();
  void closeUpEntry(const View& view);
  void completion();
  void openCloseUp(const MainView& from, plat::Event& ev);  // `startfun1`
  void back();                                              // `backbutton1`
  void wireArrows(const MainView& view);
  void exposeFields();
  // What the tables name that the scene's class lacks, one message a problem.
  std::vector<std::string> checkAgainstClass() const;
  void scheduleStep(const Step& step, plat::Clip* target);
  void callLater(const std::string& use, int delayMs, plat::Clip& owner);
  const CountedItem* pieceOf(const plat::Clip& c) const;  // a piece of a counted item

  const SceneConfig& config_;
  kit::FlagStore flags_;
  kit::FlagFamily ph_{flags_.family("ph")}, n_{flags_.family("n")}, h_{flags_.family("h")},
      mi_{flags_.family("mi")};
  InventoryBar bar_;
  ItemSelection selection_;
  LevelOptions options_;
  std::string backView_;
  std::string chainMain_;  // the main view the current chain of close-ups began on
  std::map<std::string, int, std::less<>> counters_;
  int scratchCounter_ = 0;
  int backHeld_ = 0;  // animations running that keep the player on the view
};

// The level scene that holds a clip, or nullptr once the clip is no longer inside one.
inline SceneA* sceneOf(plat::Clip* clip) {
  return kit::sceneAbove<SceneA>(clip);
}

// Every flag a level's scene holds: the counted items' pieces, ph, n, h and mi, its own.
void declareFlags(kit::FlagStore& flags, const SceneConfig& config);

}  // namespace levels::template_a
