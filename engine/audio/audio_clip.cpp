/*
 * Looks clips up by path in a table kept for the whole run, and opens a file only the first time
 * its path is asked for.
 */
#include "engine/audio/audio_clip.h"

#include <unordered_map>

#include "engine/audio/sound_file.h"
#include "engine/content/files.h"
#include "engine/core/log.h"

std::optional<AudioClip> AudioClip::Load(const std::string& path) {
  static std::unordered_map<std::string, std::optional<AudioClip>> known;
  const auto [entry, isNew] = known.try_emplace(path);
  // Failures stay in the table as well, so a missing or damaged file is not tried again and the
  // warning comes once per path.
  if (isNew) {
    const std::filesystem::path file = Content::Folder() / (path + ".opus");
    if (const auto sound = SoundFile::Open(file)) {
      entry->second = AudioClip{path, file, sound->Seconds()};
    } else if (std::error_code error; exists(file, error)) {
      Log::Warning("Cannot play {}: the clip is damaged", file.string());
    }
  }
  return entry->second;
}
