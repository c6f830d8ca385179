#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// A sound in the content folder. Loading reads only its length, once; samples are decoded while it plays.
struct AudioClip {
  /// The clip at a resource path such as "Audio/Music/Menu"; nothing when there is none or it is unreadable.
  static std::optional<AudioClip> Load(const std::string& path);

  std::string path;
  std::filesystem::path file;
  float length = 0;  ///< seconds
};
