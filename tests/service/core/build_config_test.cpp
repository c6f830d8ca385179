#include "service/core/build_config.h"

#include "engine/content/value.h"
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
  EXPECT_TRUE(config.m_isGameOffers);
}

TEST(BuildConfig, AFaultNamesItsLineAndNeverTheToken) {
  const TemporaryFolder folder;
  for (const std::string fault :
       {"_URL_NOWHERE: a", "m_bannerIsUse: 3", "_WUBO_ADS_ACCOUNT_ID: four", "me_storeType: 9",
        "_URL_TESSIL: http://in.the.clear", "accessToken: [secret]", "accessToken: secret&x"}) {
    const auto file = folder.Write("mine.yaml", "m_isTesting: true\n" + fault);
    EXPECT_THAT([&] { BuildConfig::Current().Override(file); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(HasSubstr("mine.yaml:2"), testing::Not(HasSubstr("secret")))))
        << fault;
  }
  EXPECT_THROW(BuildConfig::Current().Override(folder.Path() / "missing"), ContentError);
}

}  // namespace
