/*
 * Plays one request from its delay to its end, as routines that advance frame by frame. `Init`
 * must succeed before `Play`, which takes the first loaded clip; `OnPlay_Update` then starts the
 * sound, fades it in, counts it down and hands the queued players to the controller. Fades and the
 * camera write factors into `_volume`, and each write sends the new product to the output. A stop
 * runs through the same fade routine but shuts out later fades.
 */
#include "game/framework/audio/audio_player.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"

namespace {

constexpr float kDefaultFadeSeconds = 0.5f;
constexpr char kFade[] = "fade";

// The speed is in volume per second: from 1 to 0.25 at 0.5 takes 1.5 seconds. Zero means at once,
// and no speed means the default time whatever the distance.
float FadeSeconds(float from, float to, std::optional<float> speed) {
  if (!speed) return kDefaultFadeSeconds;
  return *speed == 0 ? 0 : std::abs(from - to) / *speed;
}

/// The volume at an offset from the camera: a rising ramp on the negative side, a falling one on the other.
float VolumeAt(float offset, Vec2 rising, Vec2 falling) {
  return offset < 0 ? InverseLerp(rising.x, rising.y, offset) : 1 - InverseLerp(falling.x, falling.y, offset);
}

}  // namespace

bool AudioPlayer::Init(AudioId id, std::vector<std::string> audioPaths, AArgs args) {
  const bool wantsAllVariants = args.IsLoop.value_or(false) && args.IsLoopRnd;
  Random::Shuffle(audioPaths);
  for (const std::string& path : audioPaths) {
    if (auto clip = AudioClip::Load(path)) _audioClips.push_back(std::move(*clip));
    // Stops after the first clip that loads, not the first path, so a path that fails passes its
    // turn to the next in the shuffled list.
    if (!_audioClips.empty() && !wantsAllVariants) break;
  }
  if (_audioClips.empty()) return false;

  _eid = id;
  _args = std::move(args);
  _lengthTotal = _lengthLeft = _audioClips.front().length;
  VolumeSet("default", AudioEnums::GetVolume(id));
  return true;
}

void AudioPlayer::Play() {
  PlayCount = 1;
  StartRoutine(OnPlay_Update());
}

Routine AudioPlayer::OnPlay_Update() {
  if (_args.Delay > 0) co_await Seconds(_args.Delay);

  const bool loopsVariants = _audioClips.size() > 1;
  // A random loop for which only one variant loaded ends up here and repeats that clip. Music
  // loops even if the arguments do not ask for it.
  const bool loopsClip = !loopsVariants && (_args.IsLoop.value_or(false) || _eid.kind == AAudio::Music);
  // Before the start, or the device's thread could mix the first moments at full volume.
  if (_args.FadeTo) VolumeSet(kFade, FadeStart(_args));
  _audioSource.Play(_audioClips.front(), loopsClip);
  Fade({}, _args);
  OnAudioPlayer_PlayStart(this);

  co_await CountDown();
  while (loopsVariants) {
    const AudioClip next = Random::Pick(_audioClips);
    _lengthLeft = next.length;
    _audioSource.Play(next);
    co_await CountDown();
  }
  if (loopsClip) co_return;

  // The queue is emptied as it is handed over, so a later `StackReset` cannot destroy the players
  // that have just been passed on.
  GetComponent<AudioController>()->Play(std::exchange(_stack, {}));
  OnAudioPlayer_PlayComplete(this);
}

Routine AudioPlayer::CountDown() {
  while (_lengthLeft > Time::kTolerance) {
    co_await NextFrame();
    _lengthLeft -= Time::Delta();
  }
  _lengthLeft = 0;
}

void AudioPlayer::Stop(const AArgs& args) {
  // Each such stop gives up one hold: with a count of 3, two calls return here and the third stops
  // the sound.
  if (args.IsPlayOnce.has_value() && --PlayCount > 0) return;
  StackReset();
  _isStopping = true;
  RestartRoutine(_fade, OnFade_Update(args, {this, [this] { OnAudioPlayer_StopComplete(this); }}));
}

void AudioPlayer::Fade(actionAudioPlayer oncomplete, AArgs args) {
  if (!_isStopping) RestartRoutine(_fade, OnFade_Update(std::move(args), std::move(oncomplete)));
}

float AudioPlayer::FadeStart(const AArgs& args) const {
  // An explicit start wins, then the level that an earlier fade has reached, so that a reversed
  // fade does not jump. Failing both, a fade in starts at 0 and a fade out at 1.
  if (args.FadeFrom) return *args.FadeFrom;
  if (_volume.contains(kFade)) return VolumeGet(kFade);
  return args.FadeTo > 0 ? 0 : 1;
}

Routine AudioPlayer::OnFade_Update(AArgs args, actionAudioPlayer oncomplete) {
  if (_audioSource.IsPlaying() && args.FadeTo) {
    const float from = FadeStart(args);
    const float duration = FadeSeconds(from, *args.FadeTo, args.FadeSpeed);
    // A duration of 0 skips the loop and with it the division. The loop ends short of the target,
    // which the line after it sets exactly.
    for (float elapsed = 0; elapsed < duration - Time::kTolerance; elapsed += Time::Delta()) {
      VolumeSet(kFade, Lerp(from, *args.FadeTo, elapsed / duration));
      co_await NextFrame();
    }
    VolumeSet(kFade, *args.FadeTo);
  }
  args.FadeComplete(this);
  oncomplete(this);
}

void AudioPlayer::Destroy() {
  StopAllRoutines();
  _audioSource.Stop();
  OnAudioPlayer_PlayStart.Clear();
  OnAudioPlayer_PlayComplete.Clear();
  OnAudioPlayer_StopComplete.Clear();
  RemoveFromNode();
}

void AudioPlayer::StackSet(std::vector<Ref<AudioPlayer>> audioPlayers) {
  StackReset();
  // A player in its own queue would be destroyed by its own `StackReset`.
  std::erase(audioPlayers, this);
  _stack = std::move(audioPlayers);
}

void AudioPlayer::StackReset() {
  for (const auto& queued : std::exchange(_stack, {})) {
    if (queued) queued->Destroy();
  }
}

void AudioPlayer::VolumeSet(const std::string& key, float value) {
  _volume[key] = value;
  _audioSource.SetVolume(VolumeGet());
}

float AudioPlayer::VolumeGet(const std::string& key) const {
  const auto factor = _volume.find(key);
  return factor == _volume.end() ? -1 : factor->second;
}

float AudioPlayer::VolumeGet() const {
  float product = 1;
  for (const auto& [key, factor] : _volume) product *= factor;
  return product;
}

void AudioPlayer::CameraUpdate() {
  if (!_args.CameraWatch || !_args.Transform) return;
  constexpr std::array<float, 4> kNoArea{};
  // In half views, like the areas.
  const Vec2 offset = (_args.Transform->Position() - _args.CameraWatch->Position()).XY() /
                      (CameraController::CameraSize() / 2);
  if (const auto& x = _args.CameraAreaX; x != kNoArea) {
    VolumeSet("volumeCameraX",
              VolumeAt(offset.x, {-std::abs(x[0]), std::abs(x[1])}, {-std::abs(x[2]), std::abs(x[3])}));
  }
  if (const auto& y = _args.CameraAreaY; y != kNoArea) {
    // With an area of {2, 1, 1, 2}, the sound is full within one half view of the centre, at half
    // volume at 1.5 and silent at 2.
    VolumeSet("volumeCameraY", VolumeAt(offset.y, {-y[0], -y[1]}, {y[2], y[3]}));
  }
}
