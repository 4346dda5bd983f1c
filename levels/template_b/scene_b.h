#pragma once
// The second scene template: a level scene whose labelled states are its views ("bg1" and the
// close-ups "zoom1" and up), joined by main-view hotspots, zoom shortcuts and a back stack, with
// the storage bar, selection of a bar item, item panels, item use on targets, pickups, clue-item
// removal and the exit. The level supplies every table; the template runs them.
#include <string>
#include <string_view>
#include <vector>

#include "levels/kit/flag_store.h"
#include "levels/kit/level_scene.h"
#include "levels/template_b/level_tables.h"
#include "levels/template_b/scene_port.h"
#include "levels/template_b/storage_bar.h"
#include "platform/clip.h"

namespace levels::template_b {

class SceneB : public kit::LevelScene, public ScenePort {
 public:
  explicit SceneB(const LevelTables& tables);
  const LevelTables& tables() const { return tables_; }
  const Frame& frame() const { return tables_.frame; }
  // The frame's paging rule; a frame without one (reported at registration) pages in two.
  const BarPaging& paging() const {
    return tables_.frame.paging ? *tables_.frame.paging : twoPagePaging();
  }
  // ---- Template fields, exposed under their outside names ----
  plat::Handle<plat::Clip> selectedIcon;  // `dummy`: the selected item's icon, or none
  int lastTappedItem = 0;                 // `num`: the item number of the last tapped icon
  bool useConsumedItem = false;           // `fix`: the current item use consumed the item
  bool panelOpen = false;                 // `panelvar1`: an item panel is open
  std::vector<std::string> backarray;     // the back stack of parent views, never cleared
  std::vector<std::string> bg1array;      // hotspot k leads to entry k; entry 0 is empty
  kit::FlagStore flags;
  StorageBar bar;

  // ---- Operations (the handler keys the controls carry in comments) ----
  void showBackButtonFor(const std::string& view);  // `currentbg`
  void startMainView();                             // `startGame`, after every main-view entry
  void goBack();                                    // `backfun`
  void openHotspot(plat::Clip* hotspot);            // `hitfun`
  void selectItem(plat::Clip* icon);                // `selectfun`
  void useSelectedItemOn(plat::Clip* target);       // `hitobject`
  void endItemUse(bool matched);                    // `stobjfixed`
  void pickUp(plat::Clip* pickup);                  // `addstoragefunction`
  // addfun1, addfun2 ...: a piece of the level's counted item c (from 1).
  void pickUpPiece(int c, plat::Clip* piece);
  // freefun1, freefun2 ...: the clue removal of that name.
  void runClueRemoval(std::string_view name);
  void changeView(const std::string& label) override;
  // The exit door's last state: the bar hidden, the shell scores the level, the page changes
  // later.
  void completion();
  // Item n leaves the bar (icon hidden, slot emptied, compaction); nothing if it is not held.
  void consumeItem(int n);

  // ---- What a level's own clips ask of it ----
  bool flag(std::string_view name) const override { return flags.get(name); }
  void setFlag(std::string_view name) override { flags.set(name); }
  plat::Clip* part(std::string_view name) override { return child(name); }
  void removeAfterPuzzle(std::string_view name) override { runClueRemoval(name); }
  void askAdvert() override { askForAdvert(); }
  void showBlocker(bool shown) override;

  // A level's own operation, named by a `call` action of its tables; `tapped` is the control
  // whose tap runs it. A level with such operations gives its scene a class of its own.
  virtual void operation(std::string_view name, plat::Clip* tapped);

  // Runs a table's actions in order on clips below `base`. `tapped` is the control whose tap
  // runs them (an item use's target).
  void run(const std::vector<Action>& actions, plat::Clip& base, plat::Clip* tapped = nullptr);

 protected:
  void addedToStage() override;

 private:
  void startBar();
  void enterView(const ViewTable& view);
  void wireMainView();
  void openPanel(const PanelTable& panel);
  void closePanel(const PanelTable& panel);
  void releaseSelection();
  void clearGlows();
  void runOnce(const OnceRule& rule);
  void runOne(const Action& a, plat::Clip& base, plat::Clip* tapped);
  void wireControl(plat::Clip* c, const Action& a, plat::Clip& base);
  const PanelTable* panelOf(int item) const;
  void exposeFields();

  const LevelTables& tables_;
  bool inItemUse_ = false;
};

// The level scene that holds a clip placed anywhere inside it (the shell's bgClip while it is
// hosted), or nullptr once the clip is no longer inside one.
inline SceneB* sceneOf(plat::Clip* clip) {
  return kit::sceneAbove<SceneB>(clip);
}

}  // namespace levels::template_b
