#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/framework/levels/level_type.h"

class GameMainClass;
struct ContentValue;

/// A list of level templates, of which only those that are asked for get built. In content it is their
/// names, in which "halls/**/level" stands for every level.yaml below a folder.
class LevelTemplates {
 public:
  /// The controller of the first template for that level, else of the very first; none if the list is empty.
  Ref<GameMainClass> Find(LEVEL_TYPE level) const;

 private:
  friend void ReadContent(const ContentValue& value, LevelTemplates& out);

  std::vector<std::string> _names;
};
