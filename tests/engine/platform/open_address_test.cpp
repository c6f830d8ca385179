/*
 * Checks which addresses are passed on to the desktop or to a scoped opener, and that they arrive
 * unchanged.
 */
#include "engine/platform/open_address.h"

#include "tests/support/fake_programs.h"
#include "tests/support/world.h"

namespace {

TEST(OpenAddress, HandsTheDesktopOneArgumentThatNoShellHasSeen) {
  const FakePrograms programs;
  const std::string address = "https://example.org/a b;$(id)`id`'\"&c=*";
  EXPECT_FALSE(OpenAddress(address));
  programs.Add("xdg-open");
  EXPECT_TRUE(OpenAddress(address));
  // Spaces, quotes and $(id) arrive literally within one pair of brackets, so nothing split or
  // expanded them.
  EXPECT_EQ(programs.TakeRun("xdg-open"), "[" + address + "]");
}

TEST(OpenAddress, OpensOnlyWebAndStorePages) {
  std::vector<std::string> opened;
  const ScopedAddressOpener opener([&](const std::string& address) { opened.push_back(address); });
  const std::vector<std::string> pages = {"http://a", "HTTPS://a/ґ", "market://details?id=a.b"};
  for (const std::string& page : pages) EXPECT_TRUE(OpenAddress(page));
  for (const char* other : {"", "https://", "file:///etc/passwd", "/googlePlay/a", "--help", " https://a",
                            "javascript://a", "httpsx://a", "https://a\nb", "https://a\x7f"}) {
    EXPECT_FALSE(OpenAddress(other)) << other;
  }
  EXPECT_FALSE(OpenAddress(std::string("https://a\0b", 11)));
  EXPECT_EQ(opened, pages);
}

}  // namespace
