/*
 * Presents a new shopping list on a notepad and takes it away again. Show creates the list, fills
 * one picture per task and plays "show"; when that ends, a hide is set to follow after the reading
 * time. A tap asks for the same hide without delay. Both ways end in OnHide_Complete, which
 * switches the node off and calls back whoever asked for the notepad.
 */
#include "game/mall/map/task_window.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/mall/shopping/tasks.h"

REGISTER_COMPONENT(Map_WndItem, Component, _icons, _spriteRenderer, _jelly);
REGISTER_COMPONENT(Map_Wnd, Component, _touchObject, _objectAnimation, _touchObjectEmpty, _items);

namespace {

/// Seconds between the wobbles of neighbouring pictures.
constexpr float kWobbleGap = 0.1f;
constexpr float kReadingSeconds = 5;

}  // namespace

void Map_WndItem::Init(int iid, Storage_Task& task) {
  GetNode().SetActive(true);
  // Used later, when OnShow_Complete plays all the wobbles in one go: picture 0 has no delay,
  // picture 2 waits 0.2 seconds.
  _jelly->_delay = kWobbleGap * static_cast<float>(iid);
  ShowIcon(*_spriteRenderer, _icons, task.Main().LevelType());
}

void Map_Wnd::onWired() {
  DefaultToOwn(_touchObject, _objectAnimation);
  DefaultToDescendants(_items);
}

void Map_Wnd::Init() {
  _objectAnimation->Init();
  _touchObject->Init();
  if (_touchObjectEmpty) _touchObjectEmpty->SetTouchable(true);
  GetNode().SetActive(false);
}

void Map_Wnd::Show(actionWnd onActionComplete) {
  // Stored before the check for a list, since the early return calls it from the member too.
  _onActionComplete = std::move(onActionComplete);
  if (Storage_Tasks::Tasks()) return _onActionComplete.CallOnce();

  AudioController::instance->Play(AVoice::v7_We_need_to_go_shopping_to_buy_everything_we_need_from_the_list);
  GetNode().SetActive(true);
  // A tap must not start "hide" while "show" is still playing; OnShow_Complete turns touches on.
  _touchObject->SetTouchable(false);
  const int count = static_cast<int>(_items.size());
  // Has to precede the loop: Tasks() was null up to here, and the loop reads the new tasks by
  // index.
  Storage_Tasks::Create(count);
  for (int i = 0; i < count; ++i) _items[i]->Init(i, Storage_Tasks::Tasks()->at(i));
  _objectAnimation->Play([] { AudioController::instance->Play(ASound::Map_Tasknotepad_Show); },
                         {this, &Map_Wnd::OnShow_Complete}, "show");
}

void Map_Wnd::OnShow_Complete() {
  _touchObject->SetTouchable(true);
  for (const auto& item : _items) item->_jelly->Play();
  Hide(kReadingSeconds);
}

void Map_Wnd::OnTouch_Down(Ref<TouchObject>, const Touches&) {
  _touchObject->SetTouchable(false);
  Hide(0);
}

void Map_Wnd::Hide(float delay) {
  // One point serves both ways out, so its delay is set at each call: 5 after reading, 0 after a
  // tap.
  _objectAnimation->GetPoint("hide")->_delay = delay;
  _objectAnimation->Play({this, &Map_Wnd::OnHide_Start}, {this, &Map_Wnd::OnHide_Complete}, "hide");
}

void Map_Wnd::OnHide_Start() {
  AudioController::instance->Play(ASound::Map_Tasknotepad_Hide);
  // After a tap this is off already; on the timed way out it is turned off here.
  _touchObject->SetTouchable(false);
}

void Map_Wnd::OnHide_Complete() {
  GetNode().SetActive(false);
  _onActionComplete.CallOnce();
}
