/*
 * Keeps typed values in one map in memory and mirrors it to a YAML file. Load replaces the map
 * from the file, getters read only the map, and each setter or deletion that changes something
 * writes the whole file again. A value's place in the variant decides its section in the file, and
 * so its type when it is read back.
 */
#include "engine/platform/settings.h"

#include <yaml-cpp/yaml.h>

#include <array>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/world.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kFileName = "settings.yaml";
/// The file's sections, in the order of Value's alternatives.
constexpr std::array kSections = {"ints", "floats", "strings"};

Values g_values;
const World::ResetHook g_reload(Settings::Load);

template <size_t section>
void ReadSection(const YAML::Node& file, Values& values) {
  const YAML::Node entries = file[kSections[section]];
  // A missing section spoils the whole file, which is why Save writes all three even when they are
  // empty.
  if (!entries.IsMap()) throw YAML::BadConversion(entries.Mark());
  for (const auto& entry : entries) {
    // A key in two sections keeps the value of the later one.
    values[entry.first.as<std::string>()] = entry.second.as<std::variant_alternative_t<section, Value>>();
  }
}

std::optional<Values> Parse(const std::string& text) {
  try {
    const YAML::Node file = YAML::Load(text);
    Values values;
    ReadSection<0>(file, values);
    ReadSection<1>(file, values);
    ReadSection<2>(file, values);
    return values;
  } catch (const YAML::Exception&) {
    // Also reached when a value does not convert to its section's type; nothing of the file is
    // kept then.
    return std::nullopt;
  }
}

void Save() {
  if (!DataFolder::PathOf(kFileName)) return;
  YAML::Emitter out;
  out << YAML::BeginMap;
  for (size_t section = 0; section < kSections.size(); ++section) {
    out << kSections[section] << YAML::BeginMap;
    for (const auto& [key, value] : g_values) {
      // Each pass writes only the values whose type belongs to the section.
      if (value.index() == section) std::visit([&](const auto& typed) { out << key << typed; }, value);
    }
    out << YAML::EndMap;
  }
  out << YAML::EndMap << YAML::Newline;
  DataFolder::Write(kFileName, out.c_str());
}

/// Keeps a damaged file for whoever wants to mend it, beside any that were set aside before.
void SetAside(const fs::path& path) {
  std::error_code error;
  fs::path aside;
  // The first free number is taken: with "-1" there already, the file becomes
  // "settings.yaml.unreadable-2".
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = path.string() + ".unreadable-" + std::to_string(number);
  }
  // Moved before anything is saved, since the next Save would replace the damaged file.
  fs::rename(path, aside, error);
  Log::Warning("Cannot read {}; starting from the default settings", path.string());
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = g_values.find(key);
  // get_if gives null for a value of another type, so that reads like a missing key.
  return found == g_values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
T Get(std::string_view key, T fallback) {
  const T* stored = Find<T>(key);
  return stored ? *stored : fallback;
}

template <class T>
void Set(std::string_view key, T value) {
  // Setting the value that is already stored costs no write. The same key with another type is
  // replaced.
  if (const T* stored = Find<T>(key); stored && *stored == value) return;
  g_values.insert_or_assign(std::string(key), std::move(value));
  Save();
}

}  // namespace

void Settings::Load() {
  g_values.clear();
  const auto path = DataFolder::PathOf(kFileName);
  // A missing file is no damage: the map just stays empty.
  if (std::error_code error; !path || !fs::exists(*path, error)) return;
  const auto text = DataFolder::Read(kFileName);
  if (auto values = text ? Parse(*text) : std::nullopt) {
    g_values = std::move(*values);
  } else {
    SetAside(*path);
  }
}

bool Settings::HasKey(std::string_view key) { return g_values.contains(key); }

void Settings::DeleteKey(std::string_view key) {
  if (g_values.erase(std::string(key)) > 0) Save();
}

int Settings::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Settings::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  // The fallback becomes a string because T must be one of Value's alternatives.
  return Get(key, std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) { Set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Set(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
