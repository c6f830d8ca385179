/*
 * Feeds small YAML files to the one shared BuildConfig and checks what Override takes over and how
 * it refuses. A refusal is a ContentError whose text names the file and line at fault, which the
 * tests match as `name:line`.
 */
#include "service/core/build_config.h"

#include "engine/content/value.h"
#include "service/core/net/server_text.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/world.h"

namespace {

using testing::HasSubstr;
using Wubo::BuildConfig;

TEST(BuildConfig, AFileChangesOnlyItsOwnKeys) {
  const TemporaryFolder folder;
  BuildConfig& config = BuildConfig::Current();
  config.Override(
      folder.Write("mine.yaml", "m_bannerIsUse: false\nme_bannerGravity: TOP\n_WUBO_ADS_ACCOUNT_ID: 9"));
  EXPECT_FALSE(config.m_bannerIsUse);
  EXPECT_EQ(config.me_bannerGravity, Wubo::EGravity::TOP);
  EXPECT_EQ(config._WUBO_ADS_ACCOUNT_ID, 9);
  // Not named in the file, so it keeps the value it had.
  EXPECT_TRUE(config.m_isGameOffers);
}

TEST(BuildConfig, AFaultNamesItsLineAndNeverTheToken) {
  const TemporaryFolder folder;
  // The prefix has 20 letters on top of kLongestAddress, so this is 20 too long.
  const std::string longAddress = "https://example.org/" + std::string(Wubo::SDK::Net::kLongestAddress, 'a');
  for (const std::string& fault : std::vector<std::string>{
           "_URL_NOWHERE: a", "m_bannerIsUse: 3", "_WUBO_ADS_ACCOUNT_ID: four", "me_storeType: 9",
           "_URL_TESSIL: http://in.the.clear", "accessToken: [secret]", "accessToken: secret&x",
           "_URL_EVENT: https://example.org/", "imageServer: http://example.org/",
           "videoServer: file:///tmp/", "imageServer: " + longAddress, "caFile: /nowhere/authorities.pem",
           "caFile: /tmp"}) {
    const auto file = folder.Write("mine.yaml", "m_isTesting: true\n" + fault);
    EXPECT_THAT([&] { BuildConfig::Current().Override(file); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(HasSubstr("mine.yaml:2"), testing::Not(HasSubstr("secret")))))
        << fault;
  }
  EXPECT_THROW(BuildConfig::Current().Override(folder.Path() / "missing"), ContentError);
}

TEST(BuildConfig, AnEndlessFileIsReadOnlyToItsBound) {
  const TemporaryFolder folder;
  EXPECT_THAT(
      [] { BuildConfig::Current().Override("/dev/zero"); },
      testing::ThrowsMessage<ContentError>(HasSubstr("/dev/zero:1: the file is longer than 65536 bytes")));
  // The bound of 65,536 falls inside the second line here; the 60,020 bytes further down fit.
  const auto file = folder.Write("long.yaml", "m_isTesting: true\n#" + std::string(70'000, 'x') + "\n");
  EXPECT_THAT([&] { BuildConfig::Current().Override(file); },
              testing::ThrowsMessage<ContentError>(HasSubstr("long.yaml:2:")));
  const auto fits = folder.Write("fits.yaml", "m_isTesting: true\n#" + std::string(60'000, 'x') + "\n");
  BuildConfig::Current().Override(fits);
  EXPECT_TRUE(BuildConfig::Current().m_isTesting);
}

}  // namespace
