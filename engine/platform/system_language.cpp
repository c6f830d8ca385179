/*
 * Maps the user's locale to a language through a table of codes. The environment supplies the
 * locale's name, which is cut down to its language and region, then looked up in both forms.
 */
#include "engine/platform/system_language.h"

#include <cstdlib>
#include <utility>

namespace {

using enum SystemLanguage;

/// The first match wins, so a code with a region comes before the bare code.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", Afrikaans},
    {"ar", Arabic},
    {"eu", Basque},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"ca", Catalan},
    {"cs", Czech},
    {"da", Danish},
    {"nl", Dutch},
    {"en", English},
    {"et", Estonian},
    {"fo", Faroese},
    {"fi", Finnish},
    {"fr", French},
    {"de", German},
    {"el", Greek},
    {"he", Hebrew},
    {"hu", Hungarian},
    {"is", Icelandic},
    {"id", Indonesian},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lv", Latvian},
    {"lt", Lithuanian},
    {"nb", Norwegian},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"hr", SerboCroatian},
    {"sr", SerboCroatian},
    {"bs", SerboCroatian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"es", Spanish},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
    {"hi", Hindi},
    {"zh_CN", ChineseSimplified},
    {"zh_SG", ChineseSimplified},
    {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional},
    {"zh", Chinese},
};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "uk_UA.UTF-8" gives "uk_UA" here and "uk" below; a name without these marks stays whole.
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
  for (const auto& [code, language] : kCodes) {
    // Both forms are tried against each row, so "zh_TW" meets its own row before "zh", while
    // "zh_MO" matches only "zh" and gives Chinese.
    if (code == withRegion || code == bare) return language;
  }
  return Unknown;
}

SystemLanguage GetSystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty is passed over. The first with text decides alone: LC_ALL=C
    // gives Unknown, even if LANG names a language in the table.
    if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
  }
  return Unknown;
}
