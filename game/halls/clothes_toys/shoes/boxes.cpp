/*
 * Plays a memory game with shoe boxes, driven by taps and by callbacks from the lids. The
 * controller deals the pairs with touch off, and its caller then opens the boxes once. When the
 * last lid is open they all close again, and the last one to close turns touch on. A second tap
 * locks the boxes: a wrong pair unlocks them by closing, while a right pair leaves `_boxes` and
 * the rest are unlocked at once. The game ends when `_boxes` is empty and no shoe is still flying.
 */
#include "game/halls/clothes_toys/shoes/boxes.h"

#include <algorithm>
#include <numeric>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/animation/shake.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/clothes_toys/shoes/shoes.h"
#include "game/mall/shopping/panel.h"

REGISTER_COMPONENT(ClothShoes_BoxLid, Component, _objectAnimation);
REGISTER_COMPONENT(ClothShoes_BoxShoes, Common_Item, _jellyExt, _spriteRenderer);
REGISTER_COMPONENT(ClothShoes_Box, Component, _transform, _tutorialPoint, _touchObject, _lid, _shoes,
                   _jellyWrong, _shakeRight);
REGISTER_COMPONENT(ClothShoes_BoxesController, Component, _boxes, _shoesSprite);

namespace {

// shoes.cpp compares the current hint with this same name, so the two have to change together.
constexpr std::string_view kPlayHint = "ClothShoes_Play";
constexpr std::string_view kOpen = "open";
constexpr std::string_view kClose = "close";
/// How long all the shoes are shown at the start, and a wrong pair after a try.
constexpr float kShowSeconds = 2;
constexpr float kWrongSeconds = 1;
/// A found shoe flies in front of everything.
constexpr float kFlightNearer = 4;

}  // namespace

void ClothShoes_BoxLid::Open(actionLid onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->Play({this, &ClothShoes_BoxLid::OnAnimation_Complete}, std::string(kOpen));
}

void ClothShoes_BoxLid::Close(float delay, actionLid onActionComplete) {
  _onActionComplete = std::move(onActionComplete);
  _objectAnimation->GetPoint(kClose)->_delay = delay;
  _objectAnimation->Play({this, &ClothShoes_BoxLid::OnAnimation_Complete}, std::string(kClose));
}

void ClothShoes_BoxLid::OnAnimation_Complete() {
  // The field is emptied before the call, not after it, since the callback may start the lid again
  // and store a new one. The first show does so: the last lid to open closes every box, its own
  // included.
  const auto onActionComplete = std::exchange(_onActionComplete, {});
  onActionComplete();
}

void ClothShoes_BoxShoes::Init(const Sprite& sprite, bool flipX, int sid) {
  _sid = sid;
  _spriteRenderer->flipX = flipX;
  _spriteRenderer->sprite = sprite;
  Common_Item::Init();
}

void ClothShoes_Box::onWired() { DefaultToOwn(_transform, _touchObject); }

void ClothShoes_Box::Init(const Sprite& sprite, bool flipX, int sid) {
  _sid = sid;
  _touchObject->Init();
  _lid->Init();
  _shoes->Init(sprite, flipX, sid);
}

void ClothShoes_Box::Open() {
  _lid->Open({this, [this] { OnBox_Open(); }});
}

void ClothShoes_Box::Close(float delay) {
  _lid->Close(delay, {this, [this] { OnBox_Close(); }});
}

void ClothShoes_Box::SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

void ClothShoes_Box::SetCheckResult(bool isright) {
  if (isright) {
    _shakeRight->Play();
  } else {
    _jellyWrong->Play();
  }
}

// A moving lid is at rest on neither point, so it counts as neither open nor closed.
bool ClothShoes_Box::IsAtRest(std::string_view animKey) const {
  const auto& animation = *_lid->_objectAnimation;
  return animation.AnimationState() == ObjectAnimation::ANIMATION_STATE::stop &&
         animation.CompleteKey() == animKey;
}

void ClothShoes_Box::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  SetTouchable(false);
  // Opens before it reports the tap, because `OnBox_Tap` counts the closed boxes and this one must
  // no longer be among them.
  Open();
  OnBox_Tap();
}

void ClothShoes_BoxesController::Init(Ref<UIPanel> panelTasks) {
  _panelTasks = panelTasks;
  Random::Shuffle(_boxes);
  // Kinds are drawn from as many as there are boxes, though half of them are used: 12 boxes
  // shuffle kinds 0 to 11 and take the first six. Hence a sprite is needed for each box.
  std::vector<int> sids(_boxes.size());
  std::iota(sids.begin(), sids.end(), 0);
  Random::Shuffle(sids);
  // Neighbours in the shuffled list share a kind: boxes 0 and 1 take `sids[0]`, boxes 2 and 3 take
  // `sids[1]`. The number of boxes has to be even, as a last odd one would get neither a shoe nor
  // callbacks.
  for (std::size_t i = 0; i + 1 < _boxes.size(); i += 2) {
    const int sid = sids[i / 2];
    const bool flipX = Random::Range(0, 2) == 1;
    for (const auto& [box, flip] : {std::pair{_boxes[i], flipX}, std::pair{_boxes[i + 1], !flipX}}) {
      box->OnBox_Tap = {this, &ClothShoes_BoxesController::OnBox_Tap};
      box->OnBox_Open = {this, &ClothShoes_BoxesController::OnBox_FirstOpen};
      box->OnBox_Close = {this, &ClothShoes_BoxesController::OnBox_Close};
      box->Init(_shoesSprite.at(sid), flip, sid);
      box->SetTouchable(false);
    }
  }
}

void ClothShoes_BoxesController::Open() {
  for (const auto& box : _boxes) box->Open();
}

void ClothShoes_BoxesController::Close(float delay) {
  for (const auto& box : _boxes) box->Close(delay);
}

void ClothShoes_BoxesController::SetTouchable(bool flag) {
  for (const auto& box : _boxes) box->SetTouchable(flag);
}

std::vector<Ref<ClothShoes_Box>> ClothShoes_BoxesController::GetBoxes(std::string_view animKey) const {
  std::vector<Ref<ClothShoes_Box>> boxes;
  for (const auto& box : _boxes) {
    if (box->IsAtRest(animKey)) boxes.push_back(box);
  }
  return boxes;
}

Ref<ClothShoes_ScrollItem_Task> ClothShoes_BoxesController::GetTask(int sid) const {
  for (const auto& item : _panelTasks->GetItems<UIPanel_Item>()) {
    const auto task = item.As<ClothShoes_ScrollItem_Task>();
    if (task && task->Sid() == sid) return task;
  }
  return {};
}

int ClothShoes_BoxesController::GetTaskCount(bool iscomplete) const {
  const auto items = _panelTasks->GetItems<UIPanel_Item>();
  return static_cast<int>(std::ranges::count_if(items, [iscomplete](const auto& item) {
    const auto task = item.template As<ClothShoes_ScrollItem_Task>();
    return task && task->IsTaskComplete() == iscomplete;
  }));
}

std::vector<int> ClothShoes_BoxesController::GetShoesSid() const {
  std::vector<int> sids;
  for (const auto& box : _boxes) {
    if (std::ranges::find(sids, box->Sid()) == sids.end()) sids.push_back(box->Sid());
  }
  return sids;
}

void ClothShoes_BoxesController::OnBox_FirstOpen() {
  if (GetBoxesCount(kOpen) != static_cast<int>(_boxes.size())) return;
  AudioController::instance->Play(AVoice::v30_Find_a_match);
  AudioController::instance->Play(ASound::CShoes_BoxOpen);
  for (const auto& box : _boxes) box->OnBox_Open = {this, &ClothShoes_BoxesController::OnBox_Open};
  AudioController::instance->Play(ASound::CShoes_BoxClose, {.Delay = kShowSeconds});
  Close(kShowSeconds);
  TutorialController::instance->Play(kPlayHint, false);
}

void ClothShoes_BoxesController::OnBox_Tap() {
  // With 12 boxes the first tap leaves 11 closed, and 11 + 2 is not 12; the second leaves 10 and
  // locks them all. Counting the closed ones also covers a first box whose lid is still moving.
  if (GetBoxesCount(kClose) + 2 == static_cast<int>(_boxes.size())) SetTouchable(false);
}

void ClothShoes_BoxesController::OnBox_Close() {
  if (GetBoxesCount(kClose) == static_cast<int>(_boxes.size())) SetTouchable(true);
}

void ClothShoes_BoxesController::OnBox_Open() {
  AudioController::instance->Play(ASound::CShoes_BoxOpen);
  const auto opened = GetBoxes(kOpen);
  if (opened.size() < 2) return;
  const bool right = opened[0]->Sid() == opened[1]->Sid();
  const auto task = right ? GetTask(opened[0]->Sid()) : nullptr;
  std::vector<Ref<ClothShoes_BoxShoes>> shoes;
  for (const auto& box : opened) {
    box->SetCheckResult(right);
    if (!right) continue;
    TutorialController::instance->Stop(kPlayHint, true);
    const auto shoe = box->_shoes;
    shoes.push_back(shoe);
    Node& node = shoe->GetNode();
    node.SetLocalPosition(node.LocalPosition() - Vec3{0, 0, kFlightNearer});
    if (task) {
      const auto icon = shoe->_spriteRenderer->flipX ? task->_icoSR2 : task->_icoSR;
      shoe->OnItem_PointComplete = {this, &ClothShoes_BoxesController::OnShoes_PointComplete};
      shoe->PlayAnim(&icon->GetNode(), "init");
    }
    // `opened` is a copy, so the loop goes on undisturbed. The found box stays open, and later
    // calls to close or unlock the boxes pass it by.
    std::erase(_boxes, box);
  }
  if (right) {
    AudioController::instance->Play(ASound::CShoes_Right);
    if (task) {
      _tasks.emplace_back(task, std::move(shoes));
    } else {
      // Nothing flies, so no arrival will check for the end; this call does, in case it was the
      // last pair.
      OnShoes_PointComplete(nullptr);
    }
    if (!_boxes.empty()) SetTouchable(true);
  } else {
    AudioController::instance->Play(ASound::CShoes_Wrong);
    AudioController::instance->Play(ASound::CShoes_BoxClose, {.Delay = kWrongSeconds});
    // Closes all the boxes in play, also those already closed. Touch stays off from the second tap
    // until the last of them is at rest.
    Close(kWrongSeconds);
  }
}

void ClothShoes_BoxesController::OnShoes_PointComplete(Ref<Common_Item> item) {
  if (const auto shoe = item.As<ClothShoes_BoxShoes>()) {
    const auto task = GetTask(shoe->Sid());
    const auto entry = std::ranges::find(_tasks, task, [](const auto& pair) { return pair.first; });
    if (entry != _tasks.end()) {
      std::erase(entry->second, shoe);
      if (entry->second.empty()) task->SetComplete(true, true);
    }
    shoe->GetNode().SetActive(false);
  }
  // The last pair can be found while earlier shoes are still in the air. The end then waits for
  // the last landing, which comes through here again.
  for (const auto& [task, shoes] : _tasks) {
    if (!shoes.empty()) return;
  }
  if (!_boxes.empty()) return;
  OnBoxesController_Complete();
}
