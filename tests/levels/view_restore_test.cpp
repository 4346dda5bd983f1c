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
    {.name = "level3_main_view_opened",
     .level = 3,
     .flags = {"open1", "open2", "open3", "use1", "use5"},
     .view = "bg1",
     .states = {{"win", 2},
                {"cub.cu1", 2},
                {"home.door.c1", 3},
                {"home.door.door1", 2},
                {"chair", 6},
                {"board.hole", 3}},
     .shown = {}},
    {.name = "level3_window_close_up_opened",
     .level = 3,
     .flags = {"open1"},
     .view = "zoom2",
     .states = {{"win", 2}},
     .shown = {{"zss6", false}}},
    {.name = "level3_cupboard_close_up_opened",
     .level = 3,
     .flags = {"open2", "use2"},
     .view = "zoom3",
     .states = {{"cub.cu1", 2}, {"cub.cu4", 4}},
     .shown = {{"zss1", false}}},
    {.name = "level4_main_view_opened",
     .level = 4,
     .flags = {"open1", "open2", "use1", "use2"},
     .view = "bg1",
     .states = {{"box", 2}, {"num1", 2}, {"cup.cu1", 2}, {"stool", 8}, {"table", 8}},
     .shown = {}},
    {.name = "level4_cup_half_and_wide_open",
     .level = 4,
     .flags = {"open2", "th10"},
     .view = "zoom10",
     .states = {{"cup.cu2", 3}},
     .shown = {}},
    {.name = "level5_main_view_lit_and_filled",
     .level = 5,
     .flags = {"open4", "open6", "use1", "use3"},
     .view = "bg1",
     .states = {{"li1", 2}, {"sw", 2}, {"board", 2}, {"cub.cu1", 2}, {"soba", 5}, {"place", 4}},
     .shown = {}},
    {.name = "level5_cupboard_close_up_opened",
     .level = 5,
     .flags = {"open6", "use2"},
     .view = "zoom4",
     .states = {{"cub.cu1", 2}, {"cub.cu2", 4}},
     .shown = {{"zss1", false}}},
    {.name = "level6_main_view_opened",
     .level = 6,
     .flags = {"open1", "open2", "open6", "open9", "open10", "use13"},
     .view = "bg1",
     .states =
         {{"cub.cu1", 2}, {"elec", 2}, {"woodbox", 2}, {"stool", 2}, {"cub1", 2}, {"cub2.c3", 4}},
     .shown = {}},
    {.name = "level7_main_view_opened_and_lit",
     .level = 7,
     .flags = {"use1", "use2", "open10", "open7", "t1", "t2", "t3", "t4", "open20"},
     .view = "bg1",
     .states = {{"plusbox", 5},
                {"box", 4},
                {"cupboard", 2},
                {"stage1", 3},
                {"redbox", 2},
                {"lighting.g2", 2},
                {"lighting.g4", 2},
                {"lighting.g1", 2},
                {"lighting.g3", 2},
                {"ball", 2}},
     .shown = {}},
    {.name = "level7_red_rack_close_up_opened",
     .level = 7,
     .flags = {"open7"},
     .view = "zoom16",
     .states = {{"redbox", 2}},
     .shown = {}},
    {.name = "level7_stage_close_up_turned",
     .level = 7,
     .flags = {"use4"},
     .view = "zoom1",
     .states = {{"stage1", 7}},
     .shown = {}},
    {.name = "level8_main_view_opened",
     .level = 8,
     .flags = {"open4", "open6", "open7", "open9", "tk1"},
     .view = "bg1",
     .states = {{"draw1", 2}, {"clock2", 2}, {"draw2", 2}, {"draw3", 2}},
     .shown = {{"paper1", false}, {"paper2", true}}},
    {.name = "level8_drawer_close_up_opened",
     .level = 8,
     .flags = {"open9", "open4", "tk2"},
     .view = "zoom18",
     .states = {{"draw3", 2}, {"draw1", 2}},
     .shown = {{"paper2", false}}},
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
