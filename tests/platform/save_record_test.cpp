#include "platform/save_record.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/file_calls.h"
#include "platform/runtime.h"
#include "platform/save_folder_lock.h"
#include "tests/environment_variable.h"
#include "tests/temp_folder.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string.
std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is closed, with its bytes written out, before the
// function returns. The parent folder must exist already.
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A set makes comparisons independent of the order in which the system lists the folder. A missing
// folder throws.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

class SaveRecordTest : public ::testing::Test {
 protected:
  // A test may have taken the folder's rights away; the temporary folder goes with them back.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
  }

  SaveRecord openRecord() {
    SaveRecord r("Plonvik", folder_);
    r.open();
    return r;
  }

  // What a fresh record reading the same folder holds under `key`; empty when absent.
  Value storedValue(const std::string& key) {
    // get returns a pointer and this record ends with the call, so the value is copied out first.
    SaveRecord r = openRecord();
    const Value* v = r.get(key);
    return v ? *v : Value{};
  }

  testfs::TempFolder temp_{"save_record_test"};
  fs::path root_ = temp_.path();
  fs::path folder_ = root_ / "saves";
};

struct Stored {
  std::string key;
  Value value;
};

TEST_F(SaveRecordTest, EachKindSurvivesFlushAndReopen) {
  // Picks values that a text format easily bends: 9007199254740992 is 2^53, beyond which a double
  // skips integers, and JSON has no literal for infinities. The s suffix keeps the text after the
  // embedded NUL. "7" and "true" as text must not come back as a number or a bool.
  const std::vector<Stored> cases = {
      {"on", true},
      {"off", false},
      {"strloc", 7.0},
      {"zero", 0.0},
      {"negative", -3.0},
      {"fraction", 0.1},
      {"gameScore1", 5000000.0},
      {"largestExactInteger", 9007199254740992.0},
      {"tiny", 1e-300},
      {"infinite", HUGE_VAL},
      {"negativeInfinite", -HUGE_VAL},
      {"loc1", std::string("Suomi")},
      {"digitsAsText", std::string("7")},
      {"trueAsText", std::string("true")},
      {"emptyText", std::string()},
      {"awkwardText", "quote\" back\\slash\nnew line \t tab \xc3\xa4 \0 nul"s},
      {"../../escape/key", std::string("keys never become paths")},
      {"", std::string("empty key")},
      {"k\xc3\xa4y with space", 1.5},
  };
  {
    SaveRecord r("Plonvik", folder_);
    r.open();
    for (const auto& c : cases) r.set(c.key, c.value);
    // Kept out of the table because NaN never equals itself, so the comparison below would fail
    // even on a correct round trip.
    r.set("notANumber", std::nan(""));
    ASSERT_TRUE(r.flush());
  }
  SaveRecord reread = openRecord();
  for (const auto& c : cases) {
    SCOPED_TRACE("key \"" + c.key + "\"");
    const Value* got = reread.get(c.key);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->index(), c.value.index()) << "kind changed";
    EXPECT_EQ(*got, c.value);
  }
  const Value* nan = reread.get("notANumber");
  ASSERT_NE(nan, nullptr);
  ASSERT_TRUE(isNumber(*nan));
  EXPECT_TRUE(std::isnan(std::get<double>(*nan)));
  EXPECT_FALSE(fs::exists(root_ / "escape"));
}

// Three records in turn share one file. The second must not see gameScore3, which shows that
// destroying a record does not save it; the third sees the change and the removal made by the
// second.
TEST_F(SaveRecordTest, ChangesRemovalsAndClearReachTheFileOnlyAtFlush) {
  {
    SaveRecord r = openRecord();
    r.set("selectCnt", 7.0);
    r.set("timeCount3", 42.0);
    ASSERT_TRUE(r.flush());
    r.set("gameScore3", 119047.0);  // never flushed
  }
  {
    SaveRecord r = openRecord();
    EXPECT_FALSE(r.has("gameScore3"));
    r.set("selectCnt", 8.0);
    r.remove("timeCount3");
    r.set("loc2", Value{});  // the empty value is no value
    EXPECT_FALSE(r.has("loc2"));
    EXPECT_EQ(r.get("loc2"), nullptr);
    ASSERT_TRUE(r.flush());
  }
  {
    SaveRecord r = openRecord();
    ASSERT_TRUE(r.has("selectCnt"));
    EXPECT_EQ(*r.get("selectCnt"), Value(8.0));
    EXPECT_FALSE(r.has("timeCount3"));
    EXPECT_FALSE(r.has("loc2"));
    r.clear();
    ASSERT_TRUE(r.flush());
  }
  EXPECT_FALSE(openRecord().has("selectCnt"));
}

// Opening again reloads from disk and drops what was in memory: strloc goes back from 5 to the
// flushed 3, and loc1 disappears.
TEST_F(SaveRecordTest, OpenDiscardsUnflushedValues) {
  SaveRecord r = openRecord();
  r.set("strloc", 3.0);
  ASSERT_TRUE(r.flush());
  r.set("strloc", 5.0);
  r.set("loc1", std::string("Eesti"));
  r.open();
  EXPECT_EQ(*r.get("strloc"), Value(3.0));
  EXPECT_FALSE(r.has("loc1"));
}

TEST_F(SaveRecordTest, MissingFileGivesEmptyRecordQuietly) {
  testing::internal::CaptureStderr();
  SaveRecord r = openRecord();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(r.has("selectCnt"));
  EXPECT_EQ(r.get("selectCnt"), nullptr);
  EXPECT_FALSE(fs::exists(folder_)) << "open must not create anything";
  EXPECT_EQ(r.file(), folder_ / "Plonvik.json");
}

struct Damage {
  const char* what;
  std::string bytes;
};

// Each case breaks a different rule of the format, from bytes that are no JSON at all to a single
// entry of the wrong kind. In the last one, \xc3 starts a two-byte UTF-8 sequence that \x28 cannot
// finish.
TEST_F(SaveRecordTest, DamagedFileIsKeptAsideReportedOnceAndRecordStartsEmpty) {
  const std::vector<Damage> cases = {
      {"garbage bytes", "\x00\xff\xfe garbage \x01"s},
      {"empty file", ""},
      {"truncated", R"({"format":1,"values":{"selectCnt":{"t":"number","v":8},"loc1":{"t":"te)"},
      {"trailing garbage", R"({"format":1,"values":{}} x)"},
      {"array", R"([1,2,3])"},
      {"bare number", "7"},
      {"no format", R"({"values":{}})"},
      {"newer format", R"({"format":2,"values":{}})"},
      {"values not an object", R"({"format":1,"values":[]})"},
      {"no values", R"({"format":1})"},
      {"entry not an object", R"({"format":1,"values":{"selectCnt":8}})"},
      {"entry without kind", R"({"format":1,"values":{"selectCnt":{"v":8}}})"},
      {"entry without value", R"({"format":1,"values":{"selectCnt":{"t":"number"}}})"},
      {"unknown kind", R"({"format":1,"values":{"selectCnt":{"t":"date","v":8}}})"},
      {"number holding text", R"({"format":1,"values":{"selectCnt":{"t":"number","v":"8"}}})"},
      {"bool holding number", R"({"format":1,"values":{"on":{"t":"bool","v":1}}})"},
      {"text holding number", R"({"format":1,"values":{"loc1":{"t":"text","v":7}}})"},
      {"good value then bad one",
       R"({"format":1,"values":{"a":{"t":"bool","v":true},"b":{"t":"text","v":null}}})"},
      {"invalid UTF-8", "{\"format\":1,\"values\":{\"loc1\":{\"t\":\"text\",\"v\":\"\xc3\x28\"}}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from an empty folder makes each case's copy number 1.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SaveRecord r("Plonvik", folder_);
    writeBytes(r.file(), c.bytes);

    testing::internal::CaptureStderr();
    r.open();
    std::string message = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(r.has("selectCnt"));
    // In "good value then bad one" the entry a is valid by itself, yet it must go too: one bad
    // entry rejects the whole file.
    EXPECT_FALSE(r.has("a"));
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(r.file().string()), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(r.file()));
    fs::path aside = r.file();
    aside += ".damaged-1";
    EXPECT_EQ(readBytes(aside), c.bytes);

    // The damaged file was moved away, so this open finds no record and has nothing to report.
    testing::internal::CaptureStderr();
    r.open();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reported again";

    r.set("selectCnt", 7.0);
    EXPECT_TRUE(r.flush());
    EXPECT_EQ(storedValue("selectCnt"), Value(7.0));
  }
}

// Stops the test binary when a read that must not block blocks after all.
struct FailIfStuck {
  explicit FailIfStuck(unsigned seconds) { ::alarm(seconds); }
  ~FailIfStuck() { ::alarm(0); }
};

TEST_F(SaveRecordTest, ARecordThatIsNoRegularFileOfSaneSizeIsKeptAsideWithoutBlocking) {
  struct Case {
    const char* reason;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"is a pipe (FIFO), not a regular file",
       [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"is a folder, not a file", [](const fs::path& f) { fs::create_directory(f); }},
      {"is larger than 1048576 bytes",
       [](const fs::path& f) {
         writeBytes(f, R"({"format":1,"values":{}})");
         fs::resize_file(f, 2u << 20);
       }},
  };
  FailIfStuck guard(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SaveRecord r("Plonvik", folder_);
    c.make(r.file());
    testing::internal::CaptureStderr();
    r.open();
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(r.file().string() + " cannot be read (" + c.reason + ")"),
              std::string::npos)
        << message;
    fs::path aside = r.file();
    aside += ".damaged-1";
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << message;
    r.set("selectCnt", 7.0);
    EXPECT_TRUE(r.flush());
    EXPECT_EQ(storedValue("selectCnt"), Value(7.0));
  }
}

TEST_F(SaveRecordTest, OpenRemovesWhatAnInterruptedFlushLeftAndNothingElse) {
  fs::create_directories(folder_);
  writeBytes(folder_ / "Plonvik.json",
             R"({"format":1,"values":{"selectCnt":{"t":"number","v":4}}})");
  const std::set<std::string> leftovers = {"Plonvik.json.a1B2c3.tmp", "Plonvik.json.XXXXXX.tmp"};
  const std::set<std::string> kept = {"Plonvik.json",
                                      "Plonvik.json.damaged-1",
                                      "Plonvik.json.abc.tmp",
                                      "Other.json.a1B2c3.tmp",
                                      "Plonvik.json.a1B2c3.tmp.damaged-1",
                                      "notes.tmp",
                                      "Plonvik.json.a-B2c3.tmp"};
  for (const auto& name : leftovers) writeBytes(folder_ / name, "{\"format\":1,\"val");
  for (const auto& name : kept)
    if (name != "Plonvik.json") writeBytes(folder_ / name, "x");
  fs::create_directory(folder_ / "Plonvik.json.dir123.tmp");  // not a file: not ours

  testing::internal::CaptureStderr();
  SaveRecord r = openRecord();
  std::string message = testing::internal::GetCapturedStderr();

  std::set<std::string> expected = kept;
  expected.insert("Plonvik.json.dir123.tmp");
  EXPECT_EQ(namesIn(folder_), expected);
  EXPECT_EQ(storedValue("selectCnt"), Value(4.0));
  for (const auto& name : leftovers) EXPECT_NE(message.find(name), std::string::npos) << message;
}

// Numbers 1 and 2 are taken, so the damaged file must become number 3, and the message must name
// that copy.
TEST_F(SaveRecordTest, DamagedFileNeverReplacesAnEarlierDamagedCopy) {
  fs::create_directories(folder_);
  SaveRecord r("Plonvik", folder_);
  fs::path first = r.file(), second = r.file();
  first += ".damaged-1";
  second += ".damaged-2";
  writeBytes(first, "first");
  writeBytes(second, "second");
  writeBytes(r.file(), "third");

  testing::internal::CaptureStderr();
  r.open();
  std::string message = testing::internal::GetCapturedStderr();

  EXPECT_EQ(readBytes(first), "first");
  EXPECT_EQ(readBytes(second), "second");
  fs::path third = r.file();
  third += ".damaged-3";
  EXPECT_EQ(readBytes(third), "third");
  EXPECT_NE(message.find(third.string()), std::string::npos) << message;
}

// Two levels of folders are missing at the first flush. The second flush has an existing file to
// replace, and neither may leave a helper file behind.
TEST_F(SaveRecordTest, FlushCreatesNestedFolderAndLeavesOnlyTheRecord) {
  folder_ = root_ / "data" / "plonvik";
  SaveRecord r = openRecord();
  r.set("selectCnt", 7.0);
  ASSERT_TRUE(r.flush());
  r.set("selectCnt", 8.0);
  ASSERT_TRUE(r.flush());
  EXPECT_EQ(namesIn(folder_), std::set<std::string>{"Plonvik.json"});
}

TEST_F(SaveRecordTest, FlushReplacesTheFileRatherThanRewritingIt) {
  SaveRecord r = openRecord();
  r.set("loc1", std::string("old"));
  ASSERT_TRUE(r.flush());
  std::string oldBytes = readBytes(r.file());

  // A reader holding the old file must keep seeing whole old content, never a half-written one.
  std::ifstream reader(r.file(), std::ios::binary);
  r.set("loc1", std::string("new"));
  ASSERT_TRUE(r.flush());
  // The reader was opened before the second flush but reads only now. Had flush rewritten the file
  // in place, the new bytes would show up here.
  std::string seen{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
  EXPECT_EQ(seen, oldBytes);
  EXPECT_EQ(storedValue("loc1"), Value(std::string("new")));
}

std::uint64_t inodeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

// A flush writes by replacing the file, so a file that keeps its inode was not written.
TEST_F(SaveRecordTest, AFlushOfWhatTheFileHoldsWritesNothingUnlessTheFileChangedBehindIt) {
  {
    SaveRecord first = openRecord();
    first.set("selectCnt", 7.0);
    ASSERT_TRUE(first.flush());
  }
  SaveRecord r = openRecord();
  std::uint64_t read = inodeOf(r.file());
  r.set("selectCnt", 7.0);
  ASSERT_TRUE(r.flush());
  EXPECT_EQ(inodeOf(r.file()), read) << "the same bytes on the file it read";

  r.set("selectCnt", 8.0);
  ASSERT_TRUE(r.flush());
  std::uint64_t written = inodeOf(r.file());
  EXPECT_NE(written, read);
  ASSERT_TRUE(r.flush());
  EXPECT_EQ(inodeOf(r.file()), written) << "the same bytes on the file it wrote";

  // Another writer's record, and a record removed, are written over again.
  {
    SaveRecord other = openRecord();
    other.set("selectCnt", 9.0);
    ASSERT_TRUE(other.flush());
  }
  ASSERT_TRUE(r.flush());
  EXPECT_EQ(storedValue("selectCnt"), Value(8.0));
  fs::remove(r.file());
  ASSERT_TRUE(r.flush());
  EXPECT_EQ(storedValue("selectCnt"), Value(8.0));
  // So is a record rewritten in place.
  std::string bytes = readBytes(r.file());
  writeBytes(r.file(), "{}");
  ASSERT_TRUE(r.flush());
  EXPECT_EQ(readBytes(r.file()), bytes);
}

// Makes every write beyond `bytes` fail, for root too (who ignores folder permissions).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write return an error
    // that flush can handle.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit goes down. The hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int);
};

// The text of 100000 characters cannot fit under the limit of 4096 bytes, so the write fails
// partway. The old file must survive byte for byte, while memory keeps the new values for a later
// flush.
TEST_F(SaveRecordTest, FailedWriteKeepsTheOldRecordAndLeavesNoTemporaryFile) {
  SaveRecord r = openRecord();
  r.set("selectCnt", 7.0);
  ASSERT_TRUE(r.flush());
  std::string oldBytes = readBytes(r.file());

  r.set("selectCnt", 8.0);
  r.set("loc1", std::string(100000, 'x'));
  testing::internal::CaptureStderr();
  bool flushed;
  {
    // The inner scope lifts the limit right after the flush, before the checks run.
    FileSizeLimit limit(4096);
    flushed = r.flush();
  }
  std::string message = testing::internal::GetCapturedStderr();

  EXPECT_FALSE(flushed);
  EXPECT_NE(message.find("Plonvik.json"), std::string::npos) << message;
  EXPECT_EQ(readBytes(r.file()), oldBytes);
  EXPECT_EQ(namesIn(folder_), std::set<std::string>{"Plonvik.json"});
  EXPECT_EQ(storedValue("selectCnt"), Value(7.0));
  EXPECT_EQ(*r.get("selectCnt"), Value(8.0)) << "values in memory stand after a failed flush";
}

// A plain file stands where a parent folder is needed, so creating the folder fails even for root.
TEST_F(SaveRecordTest, FlushFailsWhenTheFolderCannotExist) {
  writeBytes(root_ / "plain_file", "not a folder");
  SaveRecord r("Plonvik", root_ / "plain_file" / "saves");
  testing::internal::CaptureStderr();
  r.open();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no record there is no damage";
  r.set("selectCnt", 7.0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(r.flush());
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(readBytes(root_ / "plain_file"), "not a folder");
}

// A file cannot be renamed over a folder, so the failure comes at the last step, when the new
// content is already written. The only name left must be the folder itself.
TEST_F(SaveRecordTest, FailedReplaceRemovesTheTemporaryFile) {
  SaveRecord r("Plonvik", folder_);
  fs::create_directories(r.file() / "occupied");  // a folder where the record belongs
  r.set("selectCnt", 7.0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(r.flush());
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(namesIn(folder_), std::set<std::string>{"Plonvik.json"});
  EXPECT_TRUE(fs::is_directory(r.file() / "occupied"));
}

using file_calls::Call;

// Fails every call of one kind with `err`, the first `times` of them or all.
file_calls::Fault failing(Call which, int err, int times = -1) {
  return [which, err, times, count = 0](Call call) mutable {
    if (call != which || (times >= 0 && count >= times)) return 0;
    ++count;
    return err;
  };
}

std::string errnoText(int err) {
  return std::error_code(err, std::generic_category()).message();
}

TEST_F(SaveRecordTest, FlushIntoReadOnlyFolderFailsAndKeepsTheOldRecord) {
  SaveRecord r = openRecord();
  r.set("selectCnt", 7.0);
  ASSERT_TRUE(r.flush());
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  r.set("selectCnt", 8.0);
  testing::internal::CaptureStderr();
  bool flushed;
  {
    // What the folder answers anyone but root, who may write there all the same.
    file_calls::InjectedFault readOnly(failing(Call::Create, EACCES));
    flushed = r.flush();
  }
  std::string message = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(flushed);
  EXPECT_NE(message.find(errnoText(EACCES)), std::string::npos) << message;
  EXPECT_EQ(storedValue("selectCnt"), Value(7.0));
  EXPECT_EQ(namesIn(folder_), std::set<std::string>{"Plonvik.json"});
}

TEST_F(SaveRecordTest, AFlushThatFailsAtAnyStepKeepsTheOldRecordAndLeavesNoTemporaryFile) {
  struct Case {
    Call step;
    int err;
  };
  const Case cases[] = {
      {Call::Create, EMFILE}, {Call::Write, ENOSPC}, {Call::Write, EIO},
      {Call::Sync, EIO},      {Call::Rename, EXDEV},
  };
  SaveRecord r = openRecord();
  r.set("selectCnt", 7.0);
  ASSERT_TRUE(r.flush());
  const std::string oldBytes = readBytes(r.file());
  for (const Case& c : cases) {
    SCOPED_TRACE(errnoText(c.err));
    r.set("selectCnt", 8.0);
    testing::internal::CaptureStderr();
    bool flushed;
    {
      file_calls::InjectedFault fault(failing(c.step, c.err));
      flushed = r.flush();
    }
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(flushed);
    EXPECT_NE(message.find(errnoText(c.err)), std::string::npos) << message;
    EXPECT_EQ(readBytes(r.file()), oldBytes);
    EXPECT_EQ(namesIn(folder_), std::set<std::string>{"Plonvik.json"});
    EXPECT_EQ(*r.get("selectCnt"), Value(8.0)) << "values in memory stand after a failed flush";
    // The next flush, with nothing wrong, writes.
    r.set("selectCnt", 7.0);
    ASSERT_TRUE(r.flush());
  }
}

// A power cut leaves the old record or the new one whole only if the new bytes are on the disk
// before the rename puts them in its place, and the rename itself is made durable after.
TEST_F(SaveRecordTest, AFlushSyncsItsFileAfterTheLastWriteAndBeforeTheRenameAndTheFolderAfter) {
  SaveRecord r = openRecord();
  r.set("selectCnt", 7.0);
  std::vector<Call> calls;
  {
    file_calls::InjectedFault watch([&calls](Call c) {
      calls.push_back(c);
      return 0;
    });
    ASSERT_TRUE(r.flush());
  }
  const char* const names[] = {"open", "read", "create", "write", "sync", "rename"};
  std::string order;
  for (Call c : calls) order += std::string(" ") + names[static_cast<int>(c)];
  const auto rename = std::find(calls.begin(), calls.end(), Call::Rename);
  ASSERT_NE(rename, calls.end()) << order;
  const auto lastWrite =
      std::find(std::make_reverse_iterator(rename), calls.rend(), Call::Write).base();
  ASSERT_NE(lastWrite, calls.begin()) << "nothing written before the rename:" << order;
  EXPECT_NE(std::find(lastWrite, rename, Call::Sync), rename)
      << "no sync between the last write and the rename:" << order;
  EXPECT_NE(std::find(rename, calls.end(), Call::Sync), calls.end())
      << "no sync of the folder after the rename:" << order;
  EXPECT_EQ(storedValue("selectCnt"), Value(7.0));
}

// A read the system fails is no damage: the record stays as it is for a later run, and this
// run writes nothing over it.
TEST_F(SaveRecordTest, ARecordTheSystemFailedToReadIsLeftAsItIsAndNotWrittenOver) {
  struct Case {
    Call call;
    int err;
  };
  const Case cases[] = {
      {Call::Read, EIO},    {Call::Read, ENOMEM}, {Call::Open, EMFILE}, {Call::Open, ENFILE},
      {Call::Open, ENOMEM}, {Call::Open, EACCES}, {Call::Read, EINTR},  {Call::Read, EAGAIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(errnoText(c.err));
    fs::remove_all(folder_);
    {
      SaveRecord first = openRecord();
      first.set("selectCnt", 4.0);
      ASSERT_TRUE(first.flush());
    }
    SaveRecord r("Plonvik", folder_);
    const std::string bytes = readBytes(r.file());
    std::string message, again;
    bool flushed;
    {
      // Every call fails: one that is tried again does not get through either.
      file_calls::InjectedFault fault(failing(c.call, c.err));
      testing::internal::CaptureStderr();
      r.open();
      message = testing::internal::GetCapturedStderr();
      EXPECT_FALSE(r.has("selectCnt"));
      testing::internal::CaptureStderr();
      r.open();
      r.set("loc1", std::string("Suomi"));
      flushed = r.flush();
      again = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(message, "save record: " + r.file().string() + " could not be read (" +
                           errnoText(c.err) +
                           "); it is left as it is and progress will not be saved this run\n");
    EXPECT_EQ(again, "") << "said once";
    EXPECT_FALSE(flushed);
    EXPECT_FALSE(r.saves());
    EXPECT_EQ(readBytes(r.file()), bytes);
    EXPECT_EQ(namesIn(folder_), std::set<std::string>{"Plonvik.json"});
    // The next run, with nothing wrong, finds the progress.
    EXPECT_EQ(storedValue("selectCnt"), Value(4.0));
  }
}

TEST_F(SaveRecordTest, AnInterruptedOrBusyReadIsTriedAgain) {
  struct Case {
    Call call;
    int err;
    int times;
  };
  const Case cases[] = {
      {Call::Open, EINTR, 3},
      {Call::Read, EINTR, 3},
      {Call::Open, EAGAIN, 2},
      {Call::Read, EAGAIN, 5},
  };
  {
    SaveRecord first = openRecord();
    first.set("selectCnt", 4.0);
    ASSERT_TRUE(first.flush());
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(errnoText(c.err));
    SaveRecord r("Plonvik", folder_);
    testing::internal::CaptureStderr();
    {
      file_calls::InjectedFault fault(failing(c.call, c.err, c.times));
      r.open();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(*r.get("selectCnt"), Value(4.0));
    r.set("selectCnt", 5.0);
    EXPECT_TRUE(r.flush());
    EXPECT_EQ(storedValue("selectCnt"), Value(5.0));
    r.set("selectCnt", 4.0);
    ASSERT_TRUE(r.flush());
  }
}

// A game that does not keep the folder reads its record and touches nothing in it: not the
// temporary file of the other game's flush under way, not a damaged record, not the record.
TEST_F(SaveRecordTest, AReadOnlyRecordReadsAndTouchesNothing) {
  fs::create_directories(folder_);
  const std::string good = R"({"format":1,"values":{"selectCnt":{"t":"number","v":4}}})";
  const std::string flushUnderWay = "Plonvik.json.a1B2c3.tmp";
  writeBytes(folder_ / flushUnderWay, "{\"format\":1,\"val");
  for (const std::string& bytes : {good, "{\"format\":1,\"values\":"s}) {
    SCOPED_TRACE(bytes);
    writeBytes(folder_ / "Plonvik.json", bytes);
    SaveRecord r("Plonvik", folder_, SaveAccess::ReadOnly);
    testing::internal::CaptureStderr();
    r.open();
    r.open();
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.has("selectCnt"), bytes == good);
    if (bytes == good) {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
      EXPECT_NE(message.find(r.file().string() + " is damaged"), std::string::npos) << message;
    }
    r.set("selectCnt", 9.0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(r.flush());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(readBytes(folder_ / "Plonvik.json"), bytes);
    EXPECT_EQ(namesIn(folder_), (std::set<std::string>{"Plonvik.json", flushUnderWay}));
  }
}

// One game at a time keeps a save folder; a game with no save folder keeps its records in
// memory.
using SaveFolderTest = SaveRecordTest;

TEST_F(SaveFolderTest, OneLockHolderAtATime) {
  {
    SaveFolderLock first(folder_);
    ASSERT_TRUE(first.held()) << first.why();
    const auto names = namesIn(folder_);
    SaveFolderLock second(folder_);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.why(), "another game is using it");
    EXPECT_EQ(namesIn(folder_), names);
  }
  SaveFolderLock after(folder_);
  EXPECT_TRUE(after.held()) << "the lock ends with its holder";
}

TEST_F(SaveFolderTest, AFolderThatCannotBeLockedIsNotHeldAndSaysWhy) {
  struct Case {
    const char* what;
    fs::path folder;
    const char* why;
  };
  std::ofstream(root_ / "plain_file") << "not a folder";
  fs::create_directories(root_ / "folder" / SaveFolderLock::kFileName);
  fs::create_directories(root_ / "pipe");
  ASSERT_EQ(::mkfifo((root_ / "pipe" / SaveFolderLock::kFileName).c_str(), 0600), 0);
  const Case cases[] = {
      {"a file where the folder belongs", root_ / "plain_file" / "saves", "cannot be made ("},
      {"a folder where the lock file belongs", root_ / "folder",
       "its lock file cannot be opened (Is a directory)"},
      {"a pipe where the lock file belongs", root_ / "pipe", "its lock file is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolderLock lock(c.folder);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.why().rfind(c.why, 0), 0u) << lock.why();
  }
}

// The game reads the progress another game keeps in the folder, and writes nothing there.
TEST_F(SaveFolderTest, AGameOnAFolderAnotherHoldsReadsItsRecordsAndSavesNothing) {
  fs::create_directories(folder_);
  writeBytes(folder_ / "Plonvik.json",
             R"({"format":1,"values":{"selectCnt":{"t":"number","v":5}}})");
  SaveFolderLock otherGame(folder_);
  ASSERT_TRUE(otherGame.held());
  Runtime rt(Settings{}, /*headless=*/true);
  rt.saveFolder = folder_;
  testing::internal::CaptureStderr();
  SaveRecord& progress = rt.record("Plonvik");
  SaveRecord& other = rt.record("Other");
  std::string message = testing::internal::GetCapturedStderr();
  EXPECT_EQ(message, "save folder " + folder_.string() +
                         ": another game is using it; progress will not be saved this run\n");
  ASSERT_NE(progress.get("selectCnt"), nullptr);
  EXPECT_EQ(*progress.get("selectCnt"), Value(5.0));
  const auto names = namesIn(folder_);
  progress.set("strloc", 4.0);
  other.set("strloc", 4.0);
  EXPECT_FALSE(progress.flush());
  EXPECT_FALSE(other.flush());
  EXPECT_EQ(namesIn(folder_), names);
}

TEST_F(SaveFolderTest, WithNoSaveFolderRecordsStayInMemory) {
  const fs::path before = fs::current_path();
  fs::current_path(root_);
  {
    Runtime rt(Settings{}, /*headless=*/true);
    SaveRecord& r = rt.record("Plonvik");
    r.set("selectCnt", 7.0);
    EXPECT_FALSE(r.flush());
    EXPECT_EQ(*r.get("selectCnt"), Value(7.0));
  }
  fs::current_path(before);
  EXPECT_TRUE(namesIn(root_).empty()) << "nothing written in the working folder";
}

class DefaultFolderTest : public ::testing::Test {
 protected:
  testenv::EnvironmentVariable xdg_{"XDG_DATA_HOME"}, home_{"HOME"};
};

TEST_F(DefaultFolderTest, PrefersAbsoluteXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/plonvik"},
      {nullptr, "/home/player/.local/share/plonvik"},
      {"", "/home/player/.local/share/plonvik"},
      {"relative/xdg", "/home/player/.local/share/plonvik"},
  };
  home_.set("/home/player");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    xdg_.set(c.xdg);
    EXPECT_EQ(SaveRecord::defaultFolder("plonvik"), fs::path(c.expected));
  }
}

// Only an absolute path names the folder: a relative one would move with the working folder.
TEST_F(DefaultFolderTest, TakesHomeFromHomeThenThePasswordDatabaseWhenAbsolute) {
  struct Case {
    const char* home;      // nullptr: unset
    const char* database;  // nullptr: no entry
    const char* expected;  // nullptr: no folder
  };
  const Case cases[] = {
      {"/home/player", "/home/db", "/home/player/.local/share/plonvik"},
      {nullptr, "/home/db", "/home/db/.local/share/plonvik"},
      {"", "/home/db", "/home/db/.local/share/plonvik"},
      {"relative/home", "/home/db", "/home/db/.local/share/plonvik"},
      {".", "/home/db", "/home/db/.local/share/plonvik"},
      {"relative/home", nullptr, nullptr},
      {nullptr, nullptr, nullptr},
      {nullptr, "relative/db", nullptr},
      {nullptr, "", nullptr},
  };
  xdg_.set(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("HOME ") + (c.home ? c.home : "(unset)") + ", database " +
                 (c.database ? c.database : "(none)"));
    home_.set(c.home);
    auto database = [&]() -> std::optional<fs::path> {
      if (!c.database) return std::nullopt;
      return fs::path(c.database);
    };
    auto folder = SaveRecord::defaultFolder("plonvik", database);
    if (c.expected) {
      EXPECT_EQ(folder, fs::path(c.expected));
    } else {
      EXPECT_EQ(folder, std::nullopt);
    }
  }
  // This machine's password database knows the user running the test.
  auto home = SaveRecord::passwordDatabaseHome();
  ASSERT_TRUE(home.has_value());
  EXPECT_TRUE(home->is_absolute()) << *home;
}

}  // namespace
}  // namespace plat
