/*
 * Turns the content's list of names and patterns into template names, and finds the one for a
 * level while building as few as it can. `Find` first compares the level that each file's text
 * declares, and builds only a match; files that declare none are built in turn and asked for
 * `_levelCur`.
 */
#include "game/framework/levels/level_templates.h"

#include <optional>
#include <string_view>

#include "engine/content/files.h"
#include "engine/content/read.h"
#include "engine/content/templates.h"
#include "engine/core/text.h"
#include "game/framework/levels/game_main_class.h"

namespace {

constexpr std::string_view kEnding = ".yaml";

/// The level that the template's text names as its own, unless it leaves that to a parameter or another file.
std::optional<LEVEL_TYPE> DeclaredLevel(const std::string& name) {
  const std::string text = Content::Read(name + std::string(kEnding)).value_or("");
  const auto around = Split(text, "_levelCur:");
  // The key must stand in the text exactly once. From "_levelCur: Map_Food, x" the part after it
  // is cut at the comma and trimmed to "Map_Food". A file that cannot be read gives an empty text
  // and so no level.
  if (around.size() != 2) return std::nullopt;
  return EnumNamed<LEVEL_TYPE>(Trim(around[1].substr(0, around[1].find_first_of(",}#\n"))));
}

Ref<GameMainClass> Build(const std::string& name) {
  const auto controller = Templates::Load(name)->GetComponent<GameMainClass>();
  if (!controller) throw ContentError(name + ".yaml:1: a level needs a scene controller at its top");
  return controller;
}

}  // namespace

Ref<GameMainClass> LevelTemplates::Find(LEVEL_TYPE level) const {
  // Reading the files costs next to nothing; building every level would hold up the start.
  std::vector<std::string> undeclared;
  for (const std::string& name : _names) {
    const auto declared = DeclaredLevel(name);
    if (declared == level) return Build(name);
    if (!declared) undeclared.push_back(name);
  }
  // A declared match anywhere in the list wins over these, even if one of them stands earlier.
  for (const std::string& name : undeclared) {
    if (const auto controller = Build(name); controller->_levelCur == level) return controller;
  }
  return _names.empty() ? nullptr : Build(_names.front());
}

void ReadContent(const ContentValue& value, LevelTemplates& out) {
  out._names.clear();
  for (const std::string& pattern : value.As<std::vector<std::string>>()) {
    const auto sides = Split(pattern, "**");
    if (sides.size() != 2) {
      out._names.push_back(value.ResolveFile(pattern));
      continue;
    }
    for (const std::string& file :
         Content::List(std::string(sides[0]), std::string(sides[1]) + std::string(kEnding))) {
      out._names.push_back(file.substr(0, file.size() - kEnding.size()));
    }
  }
}
