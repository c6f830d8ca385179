/*
 * Serves the views' texts in one language at a time. The constructor first matches the flags with
 * the table's columns, then settles on a language and reads its column into a map, from which
 * GetLocale answers. The raw table stays in memory, so that SetLanguageActive can read another
 * column without opening the file again. The active language itself is kept only in the settings.
 */
#include "service/views/kit/locales.h"

#include <algorithm>
#include <memory>

#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_language.h"
#include "engine/render/sheet.h"
#include "engine/scene/world.h"

namespace Wubo::SDK::UI {
namespace {

constexpr char mk_language[] = "mk_languageWuboCenter";
constexpr char kTableFile[] = "Wubo/Views/Languages/Localelanguage.tsv";
constexpr char kFlagSheet[] = "Wubo/Views/Languages/iconFlag.svg";
constexpr std::string_view kRowEnd = "\r\n";
constexpr std::size_t kFirstLanguageColumn = 2;
constexpr int kEnglish = static_cast<int>(SystemLanguage::English);

WorldLocal<std::unique_ptr<Locales>> store;

int FirstLanguage() {
  const SystemLanguage system = GetSystemLanguage();
  return system == SystemLanguage::Unknown ? kEnglish : static_cast<int>(system);
}

}  // namespace

void Locales::Create() {
  if (mi_this) return;
  const auto table = Content::Read(kTableFile);
  if (!table) Log::Error("{} is missing", kTableFile);
  std::vector<Sprite> flags;
  for (const auto& [name, flag] : Sheet::Open(kFlagSheet).Sprites()) flags.push_back(flag);
  *store = std::make_unique<Locales>(table.value_or(""), flags);
  mi_this = store->get();
}

Locales::Locales(std::string table, const std::vector<Sprite>& flags) : m_table(std::move(table)) {
  FindLanguages(flags);
  const int wanted = Settings::GetInt(mk_language, FirstLanguage());
  const int selected = FindLanguage(wanted) ? wanted : kEnglish;
  // Written here as well, because SetLanguageActive stores only a language that it finds. If
  // English is not in the list either, the setting still says English and md_locale stays empty.
  Settings::SetInt(mk_language, selected);
  SetLanguageActive(selected);
}

int Locales::SetLanguageActive(int languageID) {
  if (const LocaleExtra* language = FindLanguage(languageID)) {
    ReadTexts(language->languageIndex);
    Settings::SetInt(mk_language, languageID);
  }
  return GetLanguage();
}

int Locales::GetLanguage() const { return Settings::GetInt(mk_language); }

std::string Locales::GetLocale(const std::string& key) const {
  const auto found = md_locale.find(key);
  return found == md_locale.end() ? key : found->second;
}

Sprite Locales::GetLanguageFlag(int languageID) const {
  const LocaleExtra* language = FindLanguage(languageID);
  return language ? language->flag : Sprite();
}

void Locales::FindLanguages(const std::vector<Sprite>& flags) {
  const auto header = Split(std::string_view(m_table).substr(0, m_table.find(kRowEnd)), "\t");
  for (const Sprite& flag : flags) {
    const auto id = ParseInt(flag.Name().substr(0, flag.Name().find('_')));
    if (!id) {
      Log::Error("{}: the flag \"{}\" does not begin with a language's number", kFlagSheet, flag.Name());
      continue;
    }
    // The first column with the flag's number wins, and a second flag of the same number adds
    // nothing. With the header cells "a", "b", "7", "9", a flag named "9_x" gets column 3.
    for (std::size_t column = kFirstLanguageColumn; column < header.size() && !FindLanguage(*id); ++column) {
      if (ParseInt(header[column]) == id)
        md_languagesAvailable.push_back({*id, static_cast<int>(column), flag});
    }
  }
}

const LocaleExtra* Locales::FindLanguage(int languageID) const {
  const auto found = std::ranges::find(md_languagesAvailable, languageID, &LocaleExtra::languageID);
  return found == md_languagesAvailable.end() ? nullptr : &*found;
}

void Locales::ReadTexts(std::size_t column) {
  md_locale.clear();
  const auto rows = Split(m_table, kRowEnd);
  std::string category;
  for (std::size_t row = 1; row < rows.size(); ++row) {
    if (rows[row].empty()) continue;
    const auto cells = Split(rows[row], "\t");
    // Under the category "view", a row with the cells "", "Title", "Hello" gives column 2 the key
    // "viewTitle". Columns begin at 2, so the length check covers cells[1] too. Of equal keys, the
    // first row's text stays.
    if (!cells[0].empty()) {
      category = cells[0];
    } else if (column >= cells.size()) {
      Log::Error("{}:{}: the row is too short", kTableFile, row + 1);
    } else if (!md_locale.emplace(category + std::string(cells[1]), cells[column]).second) {
      Log::Error("{}:{}: the key is there already", kTableFile, row + 1);
    }
  }
}

}  // namespace Wubo::SDK::UI
