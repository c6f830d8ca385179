/*
 * Leads a customer of the dressing room through a visit: it walks in along four points, shows in
 * its mound the garment it is after, judges the one it gets, and walks out the same way reversed.
 * `Show`, `Hide` and `DressCheck` share the single `_onActionComplete`, so one must finish before
 * the next starts, or the earlier caller is never told. `DressCheck` also needs `_dress` and the
 * mound's garment to be set beforehand.
 */
#include "game/halls/clothes_toys/dressing/character.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/object_position.h"
#include "game/framework/animation/pose_plugins.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/characters/animator_player.h"
#include "game/framework/characters/characters.h"

REGISTER_RECORD(ClothDressing_CharacterMound_Ico, _name, _dressType, _sprite);
REGISTER_COMPONENT(ClothDressing_CharacterMound, Component, _transform, _objectAnimation, _icoSR, _icons);
REGISTER_COMPONENT(ClothDressing_Character, Component, _transform, _container, _direction, _objectPosition,
                   _objectAnimation, _mound);

namespace {

constexpr std::string_view kIdleClips = "idle_1,idle_2,idle_3";
// The last key of each list marks the arrival: `OnShow_Complete` and `OnHide_Complete` ignore the
// other points. A point added to one way belongs in the other too.
const std::vector<std::string> kWayIn{"show_0", "show_1", "show_2", "show_3"};
const std::vector<std::string> kWayOut{"show_3", "show_2", "show_1", "show_0"};
constexpr std::string_view kDelayedPoint = "show_1";
constexpr float kRightSeconds = 2;
constexpr float kWrongSeconds = 0.25f;
/// A refused garment takes the rail's depth early, to pass in front of the others.
constexpr float kRefusedZChange = 0.15f;

/// The first node of that name at or below `node`, inactive ones included, depth first.
Ref<Node> FindDeep(Node& node, std::string_view name) {
  if (node.Name() == name) return &node;
  for (const auto& child : node.Children()) {
    if (const auto found = FindDeep(*child, name)) return found;
  }
  return {};
}

}  // namespace

void ClothDressing_CharacterMound::SetDress(Ref<ClothDressing_Dress> dress) {
  _dress = dress;
  _dressType = dress ? dress->_dressType : ClothDressing_Dress::DRESS_TYPE::NONE;
  for (const auto& icon : _icons) {
    // When no icon has this type, the previous picture stays. A null garment looks for an icon of
    // type `NONE`.
    if (icon._dressType == _dressType) _icoSR->sprite = icon._sprite;
  }
}

void ClothDressing_CharacterMound::Show(actionObjectAnimation onActionComplete) {
  AudioController::instance->Play(ASound::CDressing_CharacterMound);
  // Stored before the animation starts, so that its completion finds the callback in place.
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->Play({this, &ClothDressing_CharacterMound::OnShow_Complete}, "show");
}

void ClothDressing_CharacterMound::OnShow_Complete(Ref<ObjectAnimation> animation,
                                                   Ref<ObjectAnimation_Point> point) {
  // The garment itself wobbles as a pointer to it, but only while it still hangs on the rail.
  if (_dress && _dress->IsInHanger()) _dress->_jellyExt->Play();
  _onActionComplete(animation, point);
}

void ClothDressing_Character::Init(CHARACTER characterType) {
  _commonCharacter = Common_Characters::instance->Get(characterType, false);
  _commonCharacter->Init(_container);
  _animatorPlayer = _commonCharacter->_animatorPlayer;
  _objectPosition->_objectSize = _commonCharacter->_objectSize;
  if (_mound) _mound->Init();
  // A customer without an animation has no way in and idles at once; one with it starts to idle
  // when `Show` has brought it to the last point.
  if (_objectAnimation) {
    _objectAnimation->Init();
  } else {
    PlayIdle();
  }
}

void ClothDressing_Character::PlayIdle() {
  _animatorPlayer->Play(AnimatorClip{.namesrandom = std::string(kIdleClips)});
}

void ClothDressing_Character::PlayWalk(const std::string& clip) {
  // The way has several points and this is called again along it; restarting a clip that already
  // plays would make the steps jerk.
  if (_animatorPlayer->ClipName() != clip) _animatorPlayer->Play(clip);
}

void ClothDressing_Character::Turn(Ref<ObjectAnimation_Point> point) {
  const auto way = point->GetPlugin<ObjectAnimation_TransformPosition>();
  // A point without a position move, or with a purely vertical one, keeps the present facing.
  if (!way || way->To().x == way->From().x) return;
  Vec2 scale = _direction->LocalScale();
  // The sign is put on the absolute value, so turning twice the same way does not flip it back. A
  // move from x 3 to x -1 makes a scale of 0.8 into -0.8, and a move to the right makes it 0.8
  // again.
  scale.x = std::abs(scale.x) * (way->To().x < way->From().x ? -1.0f : 1.0f);
  _direction->SetLocalScale(scale);
}

void ClothDressing_Character::Show(int cid, float delay, actionCharacter onActionComplete) {
  if (const auto pile = FindDeep(_animatorPlayer->GetNode(), "stack_clothes")) {
    for (int i = 0; const auto& picture : pile->GetComponentsInChildren<SpriteRenderer>()) {
      // Leaves only the picture with index `cid` active: for 1, the second one. An index outside
      // the pile hides them all.
      picture->GetNode().SetActive(i++ == cid);
    }
  }
  _onActionComplete = std::move(onActionComplete);
  // The delay sits on the second point of the way in, so the customer waits there and not before
  // `show_0`. `Hide` sets it back to 0, because both ways use the same point.
  _objectAnimation->GetPoint(kDelayedPoint)->_delay = delay;
  _objectAnimation->Play({this,
                          [this](Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
                            Turn(point);
                            PlayWalk("walk_1");
                          }},
                         {this, &ClothDressing_Character::OnShow_Complete}, kWayIn);
}

void ClothDressing_Character::OnShow_Complete(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
  if (point->Key() != kWayIn.back()) return;
  PlayIdle();
  // The member is emptied before the call, so the callback may start the next action, which stores
  // its own callback, without losing it.
  std::exchange(_onActionComplete, {})();
}

void ClothDressing_Character::Hide(actionCharacter onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->GetPoint(kDelayedPoint)->_delay = 0;
  _objectAnimation->Play({this,
                          [this](Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
                            Turn(point);
                            PlayWalk("walk_3_clothes");
                          }},
                         {this, &ClothDressing_Character::OnHide_Complete}, kWayOut);
}

void ClothDressing_Character::OnHide_Complete(Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
  if (point->Key() != kWayOut.back()) return;
  _animatorPlayer->Stop();
  // The callback runs while the node is still active; the node is switched off as soon as it
  // returns.
  std::exchange(_onActionComplete, {})();
  GetNode().SetActive(false);
}

void ClothDressing_Character::MoundSet(Ref<ClothDressing_Dress> dress) {
  // Without a garment the customer changes to the clothes idle; with one, the clip is left to
  // `MoundShow`.
  if (!dress) _animatorPlayer->Play("idle_4_clothes");
  _mound->SetDress(dress);
}

void ClothDressing_Character::MoundShow(ObjectAnimation::actionObjectAnimation onActionComplete) {
  _animatorPlayer->Play("idle_give_hand");
  _mound->Show(std::move(onActionComplete));
}

bool ClothDressing_Character::DressCheck(actionCharacter onActionComplete) {
  PlayIdle();
  _onActionComplete = std::move(onActionComplete);
  // Only the type is compared, so any garment of the wanted type will do. The answer is returned
  // at once, while the callback follows after the dressing sound: 2 seconds for a right garment,
  // 0.25 for a wrong one.
  const bool right = _dress->_dressType == _mound->DressType();
  if (right) _dresesCollect.push_back(_dress);
  StartRoutine(OnDressCheck_Delay(right));
  return right;
}

Routine ClothDressing_Character::OnDressCheck_Delay(bool right) {
  // The node's id ties the looping sound to this customer, so that the stop below ends its own
  // loop and not that of another customer dressing at the same time.
  const AArgs mine{.InstanceID = GetNode().Id()};
  AArgs looping = mine;
  looping.IsLoop = true;
  AudioController::instance->Play(ASound::CDressing_CharacterDressing, looping);
  co_await Seconds(right ? kRightSeconds : kWrongSeconds);
  AudioController::instance->Stop(ASound::CDressing_CharacterDressing, mine);
  if (!right) {
    // A refused garment is released from its point and made visible before it flies home.
    // `_zChange` is set before `PlayAnim`, so that this flight already uses it.
    _dress->ResetPoint();
    _dress->GetNode().SetActive(true);
    _dress->_anim->_zChange = kRefusedZChange;
    _dress->PlayAnim("init");
  }
  // Reached for both outcomes; after a refusal the garment is already on its way back when the
  // caller hears of it.
  std::exchange(_onActionComplete, {})();
}
