/*
 * Makes audio players as components of its own node and keeps a list of those it has started. A
 * request passes through `Create`, which may only add a hold to an earlier player, and then the
 * private `Play`, which drops refused players, links the rest into a chain if asked, and starts
 * them. Both of a player's completion events lead to `Remove`, which ends its life. Searches go by
 * the list, so they miss players that are created but not started, whereas the settings reach
 * every player on the node.
 */
#include "game/framework/audio/audio_controller.h"

#include <ranges>

#include "engine/content/registry.h"
#include "engine/core/text.h"

REGISTER_COMPONENT(AudioController, Component);

namespace {

std::vector<std::string> PathsOf(AudioId eid, const AArgs& args) {
  if (!args.AudioPaths) return AudioEnums::GetPaths(eid);
  const auto paths = Split(*args.AudioPaths, "|");
  return {paths.begin(), paths.end()};
}

bool Matches(const AudioPlayer& player, AudioId eid, const AArgs& args) {
  // An unset `InstanceID` or `Transform` narrows nothing, so a request without options matches on
  // the identifier alone.
  return eid.Covers(player.Eid()) && (!args.InstanceID.IsSet() || player.InstanceID() == args.InstanceID) &&
         (!args.Transform.Id().IsSet() || player.Transform() == args.Transform);
}

}  // namespace

void AudioController::Init() {
  instance = this;
  // Reads the switches through the facade, which must therefore exist before this call.
  UpdateChange();
}

Ref<AudioPlayer> AudioController::Create(AudioId eid, AArgs args) {
  // Only the gaps are filled: an explicit `IsPlayOnce = false` still gives a second player of the
  // same music.
  if (eid.kind == AAudio::Music) {
    args.FadeTo = args.FadeTo.value_or(1);
    args.IsPlayOnce = args.IsPlayOnce.value_or(true);
    args.IsLoop = args.IsLoop.value_or(true);
  }
  // The search covers started players only, with the same `InstanceID` and `Transform` rules as
  // elsewhere. The caller gets nothing back here, though the sound is playing and now has one more
  // hold.
  if (const auto held = args.IsPlayOnce.value_or(false) ? GetPlayer(eid, args) : nullptr) {
    ++held->PlayCount;
    return {};
  }

  const auto player = GetNode().AddComponent<AudioPlayer>();
  if (!player->Init(eid, PathsOf(eid, args), args)) {
    // The component is already on the node and would stay there without a clip.
    player->Destroy();
    return {};
  }
  // Done before the player is handed out, so that one made while its kind is switched off starts
  // unheard.
  ApplySettings(*player);
  player->OnAudioPlayer_PlayComplete.Subscribe(this, &AudioController::Remove);
  player->OnAudioPlayer_StopComplete.Subscribe(this, &AudioController::Remove);
  return player;
}

template <class Id>
AudioController::Players AudioController::CreateEach(const std::vector<Id>& eids) {
  Players players;
  // Empty results are kept, so that an entry has the same index as its identifier.
  for (const Id eid : eids) players.push_back(Create(eid));
  return players;
}

Ref<AudioPlayer> AudioController::Play(AudioId eid, const AArgs& args) {
  Players players{Create(eid, args)};
  // A refused player is destroyed in there and its entry emptied, so the entry, not the result of
  // `Create`, is what may be returned.
  Play(true, players);
  return players.front();
}

AudioController::Players AudioController::Play(const std::vector<AMusic>& eids) {
  Players players = CreateEach(eids);
  Play(false, players);
  return players;
}

AudioController::Players AudioController::Play(const std::vector<ASound>& eids) {
  Players players = CreateEach(eids);
  Play(true, players);
  return players;
}

AudioController::Players AudioController::Play(const std::vector<AVoice>& eids) {
  Players players = CreateEach(eids);
  // Voices that `Create` gave no player for are dropped, so positions in the result need not match
  // those in `eids`.
  std::erase(players, nullptr);
  Play(true, players);
  return players;
}

bool AudioController::Play(bool isstackadd, Players& aps) {
  Players retained;
  for (Ref<AudioPlayer>& player : aps) {
    if (!player) continue;
    if (_isEnable && !_disabledKinds.contains(player->Eid().kind)) {
      retained.push_back(player);
    } else {
      // Empties the caller's own entry as well, so that no destroyed player is handed back.
      std::exchange(player, {})->Destroy();
    }
  }
  if (isstackadd && retained.size() > 1) {
    // The chain is built after the refusals, so it has no refused link. Of players A, B and C, A
    // receives all three, and only A is listed and started below.
    retained.front()->StackSet(retained);
    retained.resize(1);
  }
  for (const auto& player : retained) {
    // Listed before it starts, so that a player which completes within `Play` is found and taken
    // out by `Remove`.
    _audioPlayers.push_back(player);
    player->Play();
  }
  return !retained.empty();
}

void AudioController::Stop(AudioId eid, const AArgs& args) {
  // Works on a copy, because a player that stops at once makes `Remove` change `_audioPlayers`
  // during the loop. The latest player is stopped first.
  const Players players = GetPlayers(eid, args);
  for (const auto& player : std::views::reverse(players)) player->Stop(args);
}

void AudioController::Stop(const std::vector<AudioId>& eids) {
  for (const AudioId eid : eids) Stop(eid);
}

void AudioController::Stop(const AArgs& args) {
  Stop(AMusic::All, args);
  Stop(ASound::All, args);
  Stop(AVoice::All, args);
}

void AudioController::Remove(Ref<AudioPlayer> audioPlayer) {
  std::erase(_audioPlayers, audioPlayer);
  audioPlayer->Destroy();
}

AudioController::Players AudioController::GetPlayers(AudioId eid, const AArgs& args) const {
  // Filtering a copy keeps the order of playing, which makes the first entry the earliest match
  // for `GetPlayer`.
  Players matching = _audioPlayers;
  std::erase_if(matching, [&](const auto& player) { return !Matches(*player, eid, args); });
  return matching;
}

Ref<AudioPlayer> AudioController::GetPlayer(AudioId eid, const AArgs& args) const {
  const Players players = GetPlayers(eid, args);
  return players.empty() ? nullptr : players.front();
}

int AudioController::CheckPlay(AudioId eid, const AArgs& args) const {
  return static_cast<int>(GetPlayers(eid, args).size());
}

void AudioController::VolumeSet(AudioId eid, const std::string& vKey, float vVal, const AArgs& args) {
  VolumeSet(vKey, vVal, GetPlayers(eid, args));
}

void AudioController::VolumeSet(const std::string& vKey, float vVal, const Players& audioPlayers) {
  for (const auto& player : audioPlayers) {
    if (player) player->VolumeSet(vKey, vVal);
  }
}

float AudioController::VolumeGet(AudioId eid, const std::string& vKey, const AArgs& args) const {
  const auto player = GetPlayer(eid, args);
  return player ? player->VolumeGet(vKey) : -1;
}

void AudioController::VolumeFade(AMusic eid, float val, float speed, const AArgs& args) {
  for (const auto& player : GetPlayers(eid, args)) player->Fade({}, {.FadeTo = val, .FadeSpeed = speed});
}

void AudioController::CameraUpdate() {
  for (const auto& player : _audioPlayers) player->CameraUpdate();
}

void AudioController::EnableSet(AAudio aAudio, bool flag) {
  if (flag) {
    // Checked only when a player is about to start; those already playing go on. Enabling a kind
    // does not override `_isEnable`, as a player needs both.
    _disabledKinds.erase(aAudio);
  } else {
    _disabledKinds.insert(aAudio);
  }
}

void AudioController::SetPauseOn() {
  // The flags stay off after this call, so players created during the pause are muted too.
  _isPlayMusic = _isPlaySfx = _isPlayVoice = false;
  ApplySettingsToAll();
  Stop(AVoice::All);
}

void AudioController::UpdateChange() {
  _isPlayMusic = Wubo::IWuboMain::mi_this->GetMusic();
  // Voices have no switch of their own and follow the one for sounds. Existing players keep their
  // volume until `ApplySettingsToAll` runs, as in `SetPauseOff`.
  _isPlaySfx = _isPlayVoice = Wubo::IWuboMain::mi_this->GetSound();
}

void AudioController::SetPauseOff() {
  UpdateChange();
  ApplySettingsToAll();
}

void AudioController::ApplySettingsToAll() const {
  // Not `_audioPlayers`: a sound that waits in a chain must not start aloud behind a view.
  for (const auto& player : GetNode().GetComponents<AudioPlayer>()) ApplySettings(*player);
}

void AudioController::ApplySettings(AudioPlayer& audioPlayer) const {
  const AAudio kind = audioPlayer.Eid().kind;
  const bool isOn = kind == AAudio::Music ? _isPlayMusic : kind == AAudio::Sound ? _isPlaySfx : _isPlayVoice;
  // Has a key of its own, so switching a kind off and on leaves factors under other keys as they
  // were.
  audioPlayer.VolumeSet("settings", isOn ? 1 : 0);
}
