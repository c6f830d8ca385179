#pragma once

#include <string_view>

/// The languages that the system can be set to. The numbers are stored in settings and content.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown,
};

/// The language of a locale name such as "uk_UA.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The language of the user's locale: LC_ALL, else LC_MESSAGES, else LANG.
SystemLanguage GetSystemLanguage();
