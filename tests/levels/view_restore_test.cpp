// What a view of levels three to eight shows again when it is entered with the flags of an
// earlier visit: the room as the player left it, opened doors, turned keys, filled places.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/levels/template_b_game.h"

namespace templatebtest {
namespace {

struct RestoreRow {
  const char* name;  // the test's name: level and what the room shows
  int level;
  std::vector<const char*> flags;
  const char* view;
  std::vector<std::pair<const char*, int>> states;
  std::vector<std::pair<const char*, bool>> shown;
};

const RestoreRow kRows[] = {
    {"level3_main_view_opened",
     3,
     {"open1", "open2", "open3", "use1", "use5"},
     "bg1",
     {{"win", 2},
      {"cub.cu1", 2},
      {"home.door.c1", 3},
      {"home.door.door1", 2},
      {"chair", 6},
      {"board.hole", 3}},
     {}},
    {"level3_window_close_up_opened", 3, {"open1"}, "zoom2", {{"win", 2}}, {{"zss6", false}}},
    {"level3_cupboard_close_up_opened",
     3,
     {"open2", "use2"},
     "zoom3",
     {{"cub.cu1", 2}, {"cub.cu4", 4}},
     {{"zss1", false}}},
    {"level4_main_view_opened",
     4,
     {"open1", "open2", "use1", "use2"},
     "bg1",
     {{"box", 2}, {"num1", 2}, {"cup.cu1", 2}, {"stool", 8}, {"table", 8}},
     {}},
    {"level4_cup_half_and_wide_open", 4, {"open2", "th10"}, "zoom10", {{"cup.cu2", 3}}, {}},
    {"level5_main_view_lit_and_filled",
     5,
     {"open4", "open6", "use1", "use3"},
     "bg1",
     {{"li1", 2}, {"sw", 2}, {"board", 2}, {"cub.cu1", 2}, {"soba", 5}, {"place", 4}},
     {}},
    {"level5_cupboard_close_up_opened",
     5,
     {"open6", "use2"},
     "zoom4",
     {{"cub.cu1", 2}, {"cub.cu2", 4}},
     {{"zss1", false}}},
    {"level6_main_view_opened",
     6,
     {"open1", "open2", "open6", "open9", "open10", "use13"},
     "bg1",
     {{"cub.cu1", 2}, {"elec", 2}, {"woodbox", 2}, {"stool", 2}, {"cub1", 2}, {"cub2.c3", 4}},
     {}},
    {"level7_main_view_opened_and_lit",
     7,
     {"use1", "use2", "open10", "open7", "t1", "t2", "t3", "t4", "open20"},
     "bg1",
     {{"plusbox", 5},
      {"box", 4},
      {"cupboard", 2},
      {"stage1", 3},
      {"redbox", 2},
      {"lighting.g2", 2},
      {"lighting.g4", 2},
      {"lighting.g1", 2},
      {"lighting.g3", 2},
      {"ball", 2}},
     {}},
    {"level7_red_rack_close_up_opened", 7, {"open7"}, "zoom16", {{"redbox", 2}}, {}},
    {"level7_stage_close_up_turned", 7, {"use4"}, "zoom1", {{"stage1", 7}}, {}},
    {"level8_main_view_opened",
     8,
     {"open4", "open6", "open7", "open9", "tk1"},
     "bg1",
     {{"draw1", 2}, {"clock2", 2}, {"draw2", 2}, {"draw3", 2}},
     {{"paper1", false}, {"paper2", true}}},
    {"level8_drawer_close_up_opened",
     8,
     {"open9", "open4", "tk2"},
     "zoom18",
     {{"draw3", 2}, {"draw1", 2}},
     {{"paper2", false}}},
};

// A failing row is named by its name, not by its bytes.
void PrintTo(const RestoreRow& row, std::ostream* os) {
  *os << row.name;
}

class ViewRestore : public TemplateBLevel, public ::testing::WithParamInterface<RestoreRow> {
 public:
  ViewRestore()
      : TemplateBLevel(GetParam().level, GetParam().level >= 7 ? kRevisedStart : LevelStart{}) {}
};

TEST_P(ViewRestore, TheViewShowsWhatItsFlagsSay) {
  const RestoreRow& row = GetParam();
  toStart();
  for (const char* f : row.flags) flag(f) = true;
  // The main view is left first, so that every row is an entry with the flags already set.
  const char* elsewhere = std::string(row.view) == "bg1" ? "zoom3" : "bg1";
  scene()->changeView(elsewhere);
  scene()->changeView(row.view);
  ASSERT_EQ(view(), row.view);
  for (const auto& [path, state] : row.states) {
    plat::Clip* clip = at(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_EQ(clip->currentState(), state) << path;
  }
  for (const auto& [path, shown] : row.shown) {
    plat::Clip* clip = at(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_EQ(clip->visible, shown) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ViewRestore, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace templatebtest
