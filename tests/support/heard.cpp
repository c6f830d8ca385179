/*
 * Collects the path of each clip that AudioOutput reports as started, and counts an id by summing
 * over its variants' paths.
 */
#include "tests/support/heard.h"

#include <algorithm>

#include "engine/audio/audio_output.h"

Heard::Heard() {
  AudioOutput::OnClipStarted.Subscribe(this, [this](const AudioClip& clip) { _paths.push_back(clip.path); });
}

int Heard::Count(AudioId id) const {
  int count = 0;
  for (const std::string& variant : AudioEnums::GetPaths(id))
    count += static_cast<int>(std::ranges::count(_paths, variant));
  return count;
}
