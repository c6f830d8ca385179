#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"
#include "game/framework/audio/audio_args.h"
#include "game/framework/audio/audio_ids.h"

/// One request to the `AudioController`, from its delay to its end. Its loudness is the product of named
/// factors, so that the settings, fades, the camera and levels each own one.
class AudioPlayer : public Component {
 public:
  using actionAudioPlayer = Callback<Ref<AudioPlayer>>;

  Event<Ref<AudioPlayer>> OnAudioPlayer_PlayStart;
  /// It has ended by itself, which a loop never does.
  Event<Ref<AudioPlayer>> OnAudioPlayer_PlayComplete;
  /// A stop has ended, with its fade.
  Event<Ref<AudioPlayer>> OnAudioPlayer_StopComplete;

  /// Requests that hold this player: see `AArgs::IsPlayOnce`.
  int PlayCount = 0;

  /// Picks and loads the variants that it will play; false if none of the paths is a clip.
  bool Init(AudioId id, std::vector<std::string> audioPaths, AArgs args);
  void Play();
  void Stop(const AArgs& args = {});
  /// Moves the "fade" factor as `args` say, in place of a fade under way; that of a stop runs to its end.
  void Fade(actionAudioPlayer oncomplete, AArgs args);
  /// Falls silent at once, without a report.
  void Destroy();

  /// Queues the others to play after this one.
  void StackSet(std::vector<Ref<AudioPlayer>> audioPlayers);
  /// Destroys the queued players.
  void StackReset();

  void VolumeSet(const std::string& key, float value);
  /// -1 for a factor that is not set.
  float VolumeGet(const std::string& key) const;
  /// The product of all factors.
  float VolumeGet() const;
  /// Heard with the next `VolumeSet`.
  void VolumeRemove(const std::string& key) { _volume.erase(key); }
  void CameraUpdate();

  AudioId Eid() const { return _eid; }
  ObjectId InstanceID() const { return _args.InstanceID; }
  Ref<Node> Transform() const { return _args.Transform; }
  /// Seconds, of the clip that was chosen first.
  float LengthTotal() const { return _lengthTotal; }
  /// Seconds, of the current clip. A plain loop counts down once and then stays at 0.
  float LengthLeft() const { return _lengthLeft; }

 private:
  Routine OnPlay_Update();
  Routine OnFade_Update(AArgs args, actionAudioPlayer oncomplete);
  Routine CountDown();
  float FadeStart(const AArgs& args) const;

  AudioId _eid = ASound::None;
  AArgs _args;
  std::map<std::string, float> _volume;
  std::vector<Ref<AudioPlayer>> _stack;
  AudioOutput _audioSource;
  /// In random order; more than one only for a random loop.
  std::vector<AudioClip> _audioClips;
  float _lengthTotal = 0;
  float _lengthLeft = 0;
  bool _isStopping = false;
  RoutineHandle _fade;
};
