/*
 * Checks that settings and files in the data folder survive restarts, damage, unwritable places
 * and a killed writer. The fixture points the global DataFolder at a temporary folder for each
 * test. Restarts are played by calling Settings::Load or DataFolder::Set again within the same
 * process.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/platform/data_folder.h"
#include "engine/platform/settings.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/world.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Storage : public testing::Test {
 protected:
  Storage() { DataFolder::Set(folder.Path() / "data"); }
  // Runs before the folder member is destroyed, so DataFolder does not go on pointing at the
  // temporary folder.
  ~Storage() override { DataFolder::Set({}); }

  TemporaryFolder folder;
};

TEST_F(Storage, SettingsSurviveARestartWithTheirTypes) {
  // As bare YAML these would read as a number, a null or broken markup, so they return unchanged
  // only if they are quoted properly.
  const std::vector<std::string> texts = {"", "12", "null", "~", " a: [b\n# ґ \"", R"({"A":0})"};
  for (const std::string& text : texts) Settings::SetString("key " + text, text);
  Settings::SetInt("count", -7);
  Settings::SetFloat("third", 1.0f / 3);
  Settings::SetInt("gone", 1);
  Settings::DeleteKey("gone");

  Settings::Load();

  for (const std::string& text : texts) EXPECT_EQ(Settings::GetString("key " + text, "missing"), text);
  EXPECT_EQ(Settings::GetInt("count"), -7);
  // Exact equality on purpose: the float must be written with enough digits to read back as the
  // same value.
  EXPECT_EQ(Settings::GetFloat("third"), 1.0f / 3);
  EXPECT_FALSE(Settings::HasKey("gone"));
  // The key holds the text "12", which is not converted: asking for an integer gives the fallback.
  EXPECT_EQ(Settings::GetInt("key 12", 5), 5);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Storage, UnreadableSettingsAreSetAsideAndNotOverwritten) {
  int number = 0;
  // The last text is valid YAML with one value of the wrong type. Then the good value beside it is
  // not taken over either.
  for (const char* damaged :
       {"ints: {a: 1", "just text", "", "ints: {a: 1, b: x}\nfloats: {}\nstrings: {}"}) {
    folder.Write("data/settings.yaml", damaged);
    Settings::Load();
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_THAT(TakeWarnings(), SizeIs(1)) << damaged;

    Settings::SetInt("a", 2);
    // The number rises with each round, so a later damaged file does not replace an earlier one.
    EXPECT_EQ(folder.Read(fmt::format("data/settings.yaml.unreadable-{}", ++number)), damaged);
  }
}

TEST_F(Storage, AFolderThatCannotBeWrittenGivesOneWarningAndSettingsLastTheRun) {
  // A regular file stands where the parent folder should be, so the data folder cannot be created.
  DataFolder::Set(folder.Write("a file", "") / "data");
  Settings::SetInt("a", 1);
  Settings::SetInt("b", 2);
  EXPECT_EQ(Settings::GetInt("b"), 2);
  EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

TEST_F(Storage, AFileIsReplacedWholeAndNeverWrittenInPlace) {
  ASSERT_TRUE(DataFolder::Write("picture", "old"));
  // The second name refers to the same file on disk. Writing in place would change the text seen
  // through it, while replacing the file leaves it "old".
  create_hard_link(*DataFolder::PathOf("picture"), folder.Path() / "old file");
  const std::string bytes("new\0bytes", 9);
  ASSERT_TRUE(DataFolder::Write("picture", bytes));
  EXPECT_EQ(DataFolder::Read("picture"), bytes);
  EXPECT_EQ(folder.Read("old file"), "old");
}

std::vector<std::string> Leftovers(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".writing-")) names.push_back(entry.path().filename());
  }
  return names;
}

TEST_F(Storage, AWriteKilledHalfwayLeavesTheOldFileOrTheNewAndNothingAfterTheNextStart) {
  // Eight mebibytes keep the child busy writing, so the kill is likely to land within a write.
  const std::string big(8 << 20, 'n');
  ASSERT_TRUE(DataFolder::Write("settings.yaml", "old"));
  const pid_t writer = fork();
  if (writer == 0) {
    // The endless loop also keeps the child from running on into the test's own code.
    for (;;) DataFolder::Write("settings.yaml", big);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(writer, SIGKILL);
  // Until it is waited for, a killed child keeps its process number, and its leftover could pass
  // for that of a running writer.
  waitpid(writer, nullptr, 0);
  // What the killed write left, for certain, and the file of a process that still runs.
  folder.Write(fmt::format("data/.writing-{}", writer), "half");
  folder.Write("data/.writing-1", "running");

  // Setting the folder again stands for the next start and clears up the dead writer's file. The
  // other is kept because process 1 is running.
  DataFolder::Set(folder.Path() / "data");

  EXPECT_THAT(Leftovers(folder.Path() / "data"), testing::ElementsAre(".writing-1"));
  const auto kept = DataFolder::Read("settings.yaml");
  EXPECT_TRUE(kept == "old" || kept == big);
}

TEST_F(Storage, NoNameLeadsOutOfTheFolder) {
  const std::string outside = folder.Write("outside", "secret");
  // A C call given "inside\0x" would stop at the NUL and find this file, so the refusal below has
  // to come from checking the whole name.
  DataFolder::Write("inside", "");
  for (const std::string& name :
       {outside, std::string("../outside"), std::string(".."), std::string("inside\0x", 8)}) {
    EXPECT_FALSE(DataFolder::Read(name)) << name;
    EXPECT_FALSE(DataFolder::Write(name, "x")) << name;
  }
}

TEST(DataFolder, FollowsTheXdgRules) {
  const ScopedEnvironment home("HOME", "/home/kim");
  const ScopedEnvironment relative("XDG_DATA_HOME", "relative");
  // A relative XDG_DATA_HOME is ignored, and the default under HOME is used.
  EXPECT_EQ(DataFolder::Default(), "/home/kim/.local/share/mall");
  const ScopedEnvironment absolute("XDG_DATA_HOME", "/data");
  EXPECT_EQ(DataFolder::Default(), "/data/mall");
}

}  // namespace
