/*
 * Checks how the table of texts is read and how the language is chosen, first on a small table and
 * sheet of flags, then on the ones that ship. A language is available only if it has both a column
 * and a flag, and the one in use is kept in the settings.
 */
#include "service/views/kit/locales.h"

#include <cstdlib>

#include "engine/content/files.h"
#include "engine/platform/settings.h"
#include "engine/render/sheet.h"
#include "tests/support/world.h"

namespace Wubo::SDK::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kStoredLanguage[] = "mk_languageWuboCenter";
// These numbers head the columns of the table and begin the names of the flags.
constexpr int kEnglish = 10, kFrench = 14, kGerman = 15, kPolish = 27;

/// English and French are available. German has no flag, and Polish no column.
class LocalesTest : public testing::Test {
 protected:
  ~LocalesTest() override { unsetenv("LC_ALL"); }

  Locales Start(const char* systemLocale, const std::string& moreRows = {}) {
    // A first cell names a view, and the rows below it start with a tab and add their key to it:
    // "viewA" and "title" give "viewAtitle". Rows end in \r\n, so the bare \n in the French text
    // belongs to the text.
    setenv("LC_ALL", systemLocale, 1);
    return {"a\tb\t10\t14\t15\r\nviewA\tignored\r\n\ttitle\tHello\t Bon\njour\tHallo\r\n" + moreRows,
            {flags.Get("14"), flags.Get("10_a"), flags.Get("10_b"), flags.Get("27_x")}};
  }

  const Sheet flags{"flags.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="14"></g><g id="10_a"></g><g id="10_b"></g><g id="27_x"></g></svg>)"};
};

TEST_F(LocalesTest, StartsInTheStoredLanguageElseTheSystemsElseEnglish) {
  const struct {
    std::optional<int> stored;
    const char* system;
    int expected;
  } cases[] = {{{}, "fr_FR.UTF-8", kFrench}, {{}, "C", kEnglish},         {{}, "de_DE", kEnglish},
               {{}, "pl_PL", kEnglish},      {kFrench, "en_GB", kFrench}, {kGerman, "fr_FR", kEnglish}};
  for (const auto& [stored, system, expected] : cases) {
    // Each start stores the language it settled on, which would otherwise decide the next case.
    Settings::DeleteKey(kStoredLanguage);
    if (stored) Settings::SetInt(kStoredLanguage, *stored);
    EXPECT_EQ(Start(system).GetLanguage(), expected) << system;
    EXPECT_EQ(Settings::GetInt(kStoredLanguage), expected) << system;
  }
}

TEST_F(LocalesTest, SwitchesOnlyToALanguageWithAColumnAndAFlag) {
  Locales locales = Start("en_GB");
  EXPECT_EQ(locales.languagesAvailable().size(), 2u);
  // English has two flags, yet counts as one language and shows the first.
  EXPECT_EQ(locales.GetLanguageFlag(kEnglish), flags.Get("10_a"));
  EXPECT_FALSE(locales.GetLanguageFlag(kPolish));

  // Returns the language in use afterwards, so a refusal gives back the old one.
  EXPECT_EQ(locales.SetLanguageActive(kGerman), kEnglish);
  EXPECT_EQ(locales.GetLocale("viewAtitle"), "Hello");
  EXPECT_EQ(locales.SetLanguageActive(kFrench), kFrench);
  EXPECT_EQ(locales.GetLocale("viewAtitle"), " Bon\njour");
  EXPECT_EQ(locales.GetLocale("title"), "title");
}

TEST_F(LocalesTest, NamesFaultyRowsAndKeepsTheRest) {
  const Locales locales = Start("fr_FR", "\tshort\tOnly\r\n\ttitle\tAgain\tEncore\r\n\tlast\tEnd\tFin");
  // Rows are counted, not lines: the French text breaks within row 3, and the short row is still
  // number 4.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(":4: the row is too short"), HasSubstr(":5: the key")));
  EXPECT_EQ(locales.GetLocale("viewAlast"), "Fin");
}

TEST(ShippedLocales, HaveEveryTextAndAFlagInFiveLanguages) {
  Locales::Create();
  ILocales& locales = *Locales::mi_this;
  ASSERT_EQ(locales.languagesAvailable().size(), 5u);
  for (const LocaleExtra& language : locales.languagesAvailable()) {
    locales.SetLanguageActive(language.languageID);
    const std::string ownName = "viewLanguageslan" + std::to_string(language.languageID);
    // A key without a text comes back as itself.
    EXPECT_NE(locales.GetLocale(ownName), ownName);
  }
  // Holds for the last language of the list, which the loop leaves active.
  EXPECT_EQ(locales.GetLocale("settingMainmusic"), "Музика");
  const std::string table = Content::Read("Wubo/Views/Languages/Localelanguage.tsv").value();
  // Finds empty cells and line breaks without a \r.
  EXPECT_THAT(table, testing::Not(testing::ContainsRegex("\t\t|\t\r|[^\r]\n")));
}

}  // namespace
}  // namespace Wubo::SDK::UI
