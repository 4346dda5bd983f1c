// A game writing its save record is killed at many points of its flushes: every time, the record
// it leaves is the one before or a newer complete one, never damaged, and the next start removes
// what the cut-short flush left. PLONVIK_KILLS sets the number of kills (100 by default).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/save_record.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// What generation n of the record holds: a payload whose length and letter follow n, so that
// any mix of two generations shows.
std::string payloadOf(int n) {
  return std::string(static_cast<std::size_t>(1 + (n * 7919) % 20000),
                     static_cast<char>('a' + n % 26));
}

[[noreturn]] void writeForEver(const fs::path& folder, int writeEnd) {
  plat::SaveRecord r("Plonvik", folder);
  r.open();
  const plat::Value* had = r.get("gen");
  int n = had ? static_cast<int>(std::get<double>(*had)) : 0;
  bool told = false;
  for (;;) {
    ++n;
    r.set("gen", double(n));
    r.set("payload", payloadOf(n));
    r.set("check", double(n) * 3);
    r.flush();
    if (!told) {  // the parent starts its clock once a flush has been made
      char c = 1;
      if (::write(writeEnd, &c, 1) != 1) ::_exit(3);
      told = true;
    }
  }
}

int leftoversIn(const fs::path& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".tmp") ++n;
  return n;
}

TEST(KillDuringFlush, TheRecordIsAlwaysTheOldOrANewCompleteOne) {
  const char* env = std::getenv("PLONVIK_KILLS");
  const int kills = env && *env ? std::atoi(env) : 100;
  const testfs::TempFolder temp("kill_during_flush");
  const fs::path& folder = temp.path();
  int last = 0, cutShort = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k + 1));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::cout.flush();
    std::cerr.flush();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      writeForEver(folder, ready[1]);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the writer never flushed";
    ::close(ready[0]);
    // Spread over a few flushes' time, so the kills land in every step of one.
    ::usleep(static_cast<useconds_t>((k * 211) % 3000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own";

    cutShort += leftoversIn(folder) > 0;
    plat::SaveRecord r("Plonvik", folder);
    testing::internal::CaptureStderr();
    r.open();
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report.find("damaged"), std::string::npos) << report;
    const plat::Value* gen = r.get("gen");
    ASSERT_NE(gen, nullptr) << report;
    const int n = static_cast<int>(std::get<double>(*gen));
    EXPECT_GE(n, last) << "an older record came back";
    ASSERT_NE(r.get("payload"), nullptr);
    EXPECT_EQ(*r.get("payload"), plat::Value(payloadOf(n))) << "generation " << n << " mixed";
    EXPECT_EQ(*r.get("check"), plat::Value(double(n) * 3));
    EXPECT_EQ(leftoversIn(folder), 0) << "the start left a cut-short flush's file";
    last = n;
  }
  std::cout << kills << " kills, " << cutShort << " inside a flush, last generation " << last
            << "\n";
  EXPECT_GT(cutShort, 0) << "no kill landed inside a flush";
}

}  // namespace
