#include "engine/platform/data_folder.h"
#include "engine/platform/open_address.h"
#include "engine/render/bitmap.h"
#include "service/core/ads/loader_ad_unit.h"
#include "service/views/kit/app_opener.h"
#include "service/views/kit/db_texture.h"
#include "tests/support/fake_programs.h"
#include "tests/support/servers.h"
#include "tests/support/service.h"
#include "tests/support/world.h"

namespace {

using namespace Wubo::SDK::UI;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Png(int width, int height) {
  return Bitmap{width, height, std::vector<Pixel>(width * height, {255, 200, 0, 255})}.EncodePng();
}

/// The image cache of the game offers, in a data folder of its own.
class ImageCache : public testing::Test {
 protected:
  ImageCache() {
    DataFolder::Set(folder.Path() / "data");
    UseServers(servers);
    servers.Answer("/images/", {.status = 404});
    StartService();
  }
  ~ImageCache() override { DataFolder::Set({}); }

  /// The picture's size, or nothing.
  std::optional<Vec2> Load(const std::string& name) {
    // The optional tells a callback that has not come yet from one that came with an empty sprite,
    // so a failed load ends the wait too.
    std::optional<Sprite> picture;
    dbTexture::mi_this->LoadMax(name, [&](const Sprite& texture) { picture = texture; });
    StepOnlineUntil([&] { return picture.has_value(); }, 5);
    return *picture ? std::optional(picture->PixelSize()) : std::nullopt;
  }
  std::optional<std::string> Cached(const std::string& file) const { return DataFolder::Read(file); }

  TemporaryFolder folder;
  StandIn servers;
};

TEST_F(ImageCache, KeepsEachPictureByItsNameAndAsksTheServerOnce) {
  servers.Answer("/images/games/duck.png", {Png(24, 12)});
  servers.Answer("/images/games/bee.JPG", {Bitmap{4, 4, std::vector<Pixel>(16)}.EncodeJpeg()});
  servers.Answer("/images/games/fish.jpeg", {Png(2, 2)});
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Load("games/duck.png"), Vec2(24, 12));
    EXPECT_EQ(Load("games/bee.JPG"), Vec2(4, 4));
    EXPECT_EQ(Load("games/fish.jpeg"), Vec2(2, 2));
  }
  EXPECT_EQ(servers.Requests("/duck.png").size(), 1u);
  EXPECT_EQ(servers.Requests("/bee.JPG").size(), 1u);
  // Two rounds cost one request for each picture that is kept, but two for the .jpeg one, which is
  // shown and never stored. In the stored names a dollar stands for the slash.
  EXPECT_EQ(servers.Requests("/fish.jpeg").size(), 2u);
  EXPECT_TRUE(Cached("games$duck.png"));
  EXPECT_TRUE(Cached("games$bee.JPG"));
  EXPECT_FALSE(Cached("games$fish.jpeg"));
  EXPECT_FALSE(Load("games/none.png"));
}

TEST_F(ImageCache, AFailedPictureOfAHugeNameLogsLittle) {
  // Where nobody listens, so that it fails at once.
  Wubo::SDK::Ads::LoaderAdUnit::SetUrlDomins("https://127.0.0.1:1/", "");
  TakeWarnings();
  const std::string huge = "games/" + std::string(650'000, 'a') + ".png";
  EXPECT_FALSE(Load(huge));
  const auto warnings = TakeWarnings();
  std::size_t logged = 0;
  for (const auto& warning : warnings) logged += warning.size();
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("SSCC: dbTexture: Error: = ")));
  // The name has 650,000 characters, so a warning that quoted it whole would go far past this
  // limit.
  EXPECT_LT(logged, 500u);
}

TEST_F(ImageCache, ReplacesAFileThatDoesNotDecode) {
  servers.Answer("/images/games/duck.png", {Png(24, 12)});
  // An empty file, one that is no picture, and a PNG cut off after 40 bytes. The damage is written
  // anew in each round, so each round has to repair it.
  for (const std::string& damaged : {std::string(), std::string("junk"), Png(24, 12).substr(0, 40)}) {
    ASSERT_TRUE(DataFolder::Write("games$duck.png", damaged));
    EXPECT_EQ(Load("games/duck.png"), Vec2(24, 12));
    StepOnline(1);
    EXPECT_EQ(Cached("games$duck.png"), Png(24, 12));
  }
}

TEST_F(ImageCache, NoNameLeadsOutOfItsFolder) {
  for (const char* name : {"../outside.png", "..", "/etc/passwd.png", "a/../../outside.png"}) {
    servers.Answer("/", {Png(2, 2)});
    Load(name);
    StepOnline(1);
  }
  // Joined to the data folder as they stand, "../outside.png" and "a/../../outside.png" would both
  // land here, one level above it.
  EXPECT_FALSE(exists(folder.Path() / "outside.png"));
  for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "data")) {
    EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("/")));
  }
}

/// Another of the maker's games, installed or not.
class OtherGames : public testing::Test {
 protected:
  OtherGames() {
    programs.Add("duckpond");
    // Only this entry counts as installed: the second is marked NoDisplay, and the program of the
    // third was never added.
    Entry("org.example.duck", "Exec=duckpond --from-mall %U");
    Entry("org.example.hidden", "Exec=duckpond\nNoDisplay=true");
    Entry("org.example.gone", "Exec=nosuchprogram");
    StartService();
  }

  void Entry(const std::string& id, const std::string& lines) const {
    folder.Write(fmt::format("home/applications/{}.desktop", id),
                 "[Desktop Entry]\nType=Application\nName=A game\n" + lines + "\n");
  }

  // Stays ahead of the two environment variables, whose values are made from its path. The shared
  // folder gets no entries, so games installed on the machine cannot change a result.
  TemporaryFolder folder;
  ScopedEnvironment home{"XDG_DATA_HOME", (folder.Path() / "home").string()};
  ScopedEnvironment shared{"XDG_DATA_DIRS", (folder.Path() / "shared").string()};
  FakePrograms programs;
  std::vector<std::string> opened;
  const ScopedAddressOpener opener{[this](const std::string& address) { opened.push_back(address); }};
};

TEST_F(OtherGames, AnInstalledOneStartsAndAnyOtherHasItsStorePage) {
  EXPECT_TRUE(AppOpener::IsAppInstall("org.example.duck"));
  for (const char* id : {"org.example.hidden", "org.example.gone", "org.example.bee"}) {
    EXPECT_FALSE(AppOpener::IsAppInstall(id)) << id;
  }
  AppOpener::AppOpen("org.example.duck");
  // The %U placeholder of the Exec line is dropped and not handed to the program as an argument.
  EXPECT_EQ(programs.TakeRun("duckpond"), "[--from-mall]");
  AppOpener::AppOpen("org.example.bee");
  EXPECT_THAT(opened, ElementsAre("market://details?id=org.example.bee"));
}

TEST_F(OtherGames, ANameThatIsNoPackageIsRefused) {
  // The third name would lead back to the real entry if it were joined to the applications folder
  // as a path.
  for (const char* hostile : {"", "duck", "../applications/org.example.duck", "org.example.duck;ls",
                              "org..duck", "org.example.duck/", "org.example.duck\n", "-org.example"}) {
    EXPECT_FALSE(AppOpener::IsAppInstall(hostile)) << hostile;
    AppOpener::AppOpen(hostile);
  }
  StepFrames();
  // A well-formed but unknown name opens a store page; these open nothing at all.
  EXPECT_THAT(opened, IsEmpty());
}

}  // namespace
