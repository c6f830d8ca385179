/*
 * Starts a shell script through StartProgram and reads back the environment it was given, which
 * must lack what SetForThisProgram added.
 */
#include "engine/platform/program.h"

#include <cstdlib>
#include <string>

#include "tests/support/real_time.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"

namespace {

TEST(Programs, AStartedProgramGetsTheUsersEnvironmentButNotWhatWasSetForTheGameAlone) {
  const TemporaryFolder folder;
  // The record is written under another name and then renamed, so once it exists it is complete.
  // /bin/mv is spelled out because PATH holds only the temporary folder.
  const auto script =
      folder.Write("show-environment",
                   "#!/bin/sh\nprintf '%s|%s|%s' \"$MALL_OWN\" \"$MALL_USERS\" \"$MALL_OTHER\" "
                   ">\"$0.tmp\"\n/bin/mv \"$0.tmp\" \"$0.ran\"\n");
  permissions(script, std::filesystem::perms::owner_all);
  const ScopedEnvironment path("PATH", folder.Path());
  const ScopedEnvironment users("MALL_USERS", "the user's");
  const ScopedEnvironment other("MALL_OTHER", "other");

  SetForThisProgram("MALL_OWN", "the game's");
  SetForThisProgram("MALL_USERS", "the game's");
  EXPECT_STREQ(std::getenv("MALL_OWN"), "the game's");
  // A value the user has set is not replaced, even within the game.
  EXPECT_STREQ(std::getenv("MALL_USERS"), "the user's");

  ASSERT_TRUE(StartProgram({"show-environment"}));
  const auto record = folder.Path() / "show-environment.ran";
  WaitInRealTime([&] { return exists(record); });
  EXPECT_EQ(folder.Read("show-environment.ran"), "|the user's|other");
  // No ScopedEnvironment guards this variable, so it is removed by hand.
  unsetenv("MALL_OWN");
}

}  // namespace
