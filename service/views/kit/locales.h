#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/ref.h"

namespace Wubo::SDK::UI {

/// A language that has both a column in the text table and a flag.
struct LocaleExtra {
  /// The number of a SystemLanguage.
  int languageID = 0;
  /// Its column in the table.
  int languageIndex = 0;
  Sprite flag;
};

/// The texts of the service views, in the language that the parents chose.
class ILocales {
 public:
  static inline Ref<ILocales> mi_this;

  virtual ~ILocales() = default;

  /// Returns the language that is active afterwards: one that is not available changes nothing.
  virtual int SetLanguageActive(int languageID) = 0;
  virtual int GetLanguage() const = 0;
  /// The key is a category and a name, joined without a separator. An unknown key is its own text.
  virtual std::string GetLocale(const std::string& key) const = 0;
  virtual const std::vector<LocaleExtra>& languagesAvailable() const = 0;
  /// Null for a language that is not available.
  virtual Sprite GetLanguageFlag(int languageID) const = 0;
};

/// Reads the texts from a table with CR LF between its rows and tabs between its cells. The first row holds
/// two labels, then language numbers. Any other either names a category in its first cell, or leaves that
/// empty and gives a key and its texts.
class Locales final : public Object, public ILocales {
 public:
  /// From the content's table and flags.
  static void Create();

  /// Starts in the stored language, else in the system's, else in English. A flag's name begins with its
  /// language's number.
  Locales(std::string table, const std::vector<Sprite>& flags);

  int SetLanguageActive(int languageID) override;
  int GetLanguage() const override;
  std::string GetLocale(const std::string& key) const override;
  const std::vector<LocaleExtra>& languagesAvailable() const override { return md_languagesAvailable; }
  Sprite GetLanguageFlag(int languageID) const override;

 private:
  void FindLanguages(const std::vector<Sprite>& flags);
  const LocaleExtra* FindLanguage(int languageID) const;
  void ReadTexts(std::size_t column);

  std::string m_table;
  std::vector<LocaleExtra> md_languagesAvailable;
  std::map<std::string, std::string> md_locale;
};

}  // namespace Wubo::SDK::UI
