#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/framework/audio/audio_ids.h"

/// Notes every clip that starts while it exists, however quietly.
class Heard : public Object {
 public:
  Heard();

  /// How often a variant of that music, sound or voice has started.
  int Count(AudioId id) const;
  /// Resource paths, in the order of starting.
  const std::vector<std::string>& Paths() const { return _paths; }
  void Clear() { _paths.clear(); }

 private:
  std::vector<std::string> _paths;
};
