// A file or folder name the game says (a script's, the save folder's, a language table's) is
// escaped as every outside word is: a name holding control bytes cannot rewrite the terminal or
// break the message's line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/game/game_setup.h"
#include "app/game/runner.h"
#include "platform/save_record.h"
#include "tests/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class NamesInMessagesTest : public ::testing::Test {
 protected:
  testfs::TempFolder temp{"names_in_messages"};
  fs::path dir = temp.path();
};

// A name that clears the screen and starts a line of its own when printed raw.
const std::string kName = "clear\x1b[2J\nme";
const std::string kShown = "clear\\x1b[2J\\nme";

TEST_F(NamesInMessagesTest, EveryNameTheGameSaysIsEscaped) {
  struct Case {
    const char* what;
    std::function<std::string()> said;  // what was said of a file or folder named kName
  };
  // What a runner on a game without a document object reports of a run.
  auto runnerSays = [](const std::function<void(Runner&)>& run) {
    plat::Runtime rt(plat::Settings{}, true);
    Runner runner(rt, [] { return nullptr; });
    std::ostringstream out;
    runner.setOutput(out, out);
    run(runner);
    return out.str();
  };
  const Case cases[] = {
      {"a script's name",
       [&] {
         return runnerSays([](Runner& r) {
           std::istringstream in("jump\n");
           r.run(in, kName + ".play");
         });
       }},
      {"a script that cannot be read",
       [&] { return runnerSays([&](Runner& r) { r.run(dir / (kName + ".play")); }); }},
      {"the save folder",
       [&] {
         fs::create_directories(dir / kName);
         std::ofstream(dir / kName / "Plonvik.json") << "{";
         testing::internal::CaptureStderr();
         plat::SaveRecord record("Plonvik", dir / kName);
         record.open();
         return testing::internal::GetCapturedStderr();
       }},
      {"the asset folder of a language table",
       [&] {
         fs::copy(PLONVIK_ASSET_DIR, dir / kName, fs::copy_options::recursive);
         fs::remove(dir / kName / "lang" / "Mainclass_FR.txt");
         auto rt = startGame({dir / kName, dir / "saves", true});
         return rt->errors().empty() ? std::string() : rt->errors().front();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / kName);
    const std::string said = c.said();
    EXPECT_NE(said.find(kShown), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_EQ(said.find("\nme"), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace game
