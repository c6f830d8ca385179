#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/audio/audio_player.h"
#include "service/facade/facade.h"

/// Plays, chains, fades and stops the game's voices, sounds and music by identifier.
///
/// A player *matches* a request when it has that identifier, or any of the kind for `All`, and the
/// `InstanceID` and `Transform` that the request gives.
class AudioController : public Component, public Wubo::IWuboAudioController {
 public:
  using Players = std::vector<Ref<AudioPlayer>>;

  static inline Ref<AudioController> instance;

  void Init();

  /// A player that waits for `Play`. None without a clip, and when the request only holds an earlier player.
  /// Music fades in, loops and is never doubled, unless `args` say otherwise.
  Ref<AudioPlayer> Create(AudioId eid, AArgs args = {});
  /// None also while new audio is refused.
  Ref<AudioPlayer> Play(AudioId eid, const AArgs& args = {});
  /// All at once. One entry for each identifier.
  Players Play(const std::vector<AMusic>& eids);
  /// One after another. One entry for each identifier.
  Players Play(const std::vector<ASound>& eids);
  /// One after another. Only the players that were made.
  Players Play(const std::vector<AVoice>& eids);
  /// Players from `Create`, one after another. False if none will play.
  bool Play(Players audioPlayers) { return Play(true, audioPlayers); }

  /// With `FadeTo` the matching players fade first.
  void Stop(AudioId eid, const AArgs& args = {});
  void Stop(const std::vector<AudioId>& eids);
  /// All music, sounds and voices.
  void Stop(const AArgs& args);

  /// In the order of their playing. Those that wait in a chain do not count.
  Players GetPlayers(AudioId eid, const AArgs& args = {}) const;
  Ref<AudioPlayer> GetPlayer(AudioId eid, const AArgs& args = {}) const;
  /// How many players match.
  int CheckPlay(AudioId eid, const AArgs& args = {}) const;

  void VolumeSet(AudioId eid, const std::string& vKey, float vVal, const AArgs& args = {});
  void VolumeSet(const std::string& vKey, float vVal, const Players& audioPlayers);
  /// That factor of the first match; -1 without one.
  float VolumeGet(AudioId eid, const std::string& vKey, const AArgs& args = {}) const;
  /// Fades to `val` at `speed` per second; 0 jumps.
  void VolumeFade(AMusic eid, float val, float speed, const AArgs& args = {});
  /// To be called whenever a camera that sounds watch has moved.
  void CameraUpdate();

  /// False refuses every new player.
  void EnableSet(bool flag) { _isEnable = flag; }
  void EnableSet(AAudio aAudio, bool flag);

  /// Ends the voices. Music and sounds go on unheard.
  void SetPauseOn() override;
  /// Reads the parents' switches, for the players made from now on.
  void UpdateChange() override;
  void SetPauseOff() override;

  bool IsPlayMusic() const { return _isPlayMusic; }
  bool IsPlaySfx() const { return _isPlaySfx; }
  bool IsPlayVoice() const { return _isPlayVoice; }

 private:
  template <class Id>
  Players CreateEach(const std::vector<Id>& eids);
  /// Destroys the players that are refused and empties their entries.
  bool Play(bool isstackadd, Players& aps);
  void Remove(Ref<AudioPlayer> audioPlayer);
  void ApplySettingsToAll() const;
  void ApplySettings(AudioPlayer& audioPlayer) const;

  bool _isPlayMusic = true;
  bool _isPlaySfx = true;
  bool _isPlayVoice = true;
  bool _isEnable = true;
  std::set<AAudio> _disabledKinds;
  /// Playing, or waiting out their delay.
  Players _audioPlayers;
};
