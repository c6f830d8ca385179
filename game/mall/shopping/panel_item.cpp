/*
 * Wires an entry's button to the callbacks that the entry shares with its list, and lets
 * subclasses step in at fixed points. Initialising an entry connects the button and then calls
 * `init_item`, which for a task clears the tick before `init_task` runs. An entry without a button
 * skips all button work, so it is displayed but never reports a click.
 */
#include "game/mall/shopping/panel_item.h"

#include "engine/content/registry.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/buttons/button.h"

REGISTER_COMPONENT(UIPanel_Item, UIScroll_Item, _icoSR, _buttonGeneral, _jelly);
REGISTER_COMPONENT(UIPanel_ItemTask_Complete, Component, _transform, _jelly, _particleSystem);
REGISTER_COMPONENT(UIPanel_ItemTask, UIPanel_Item, _itemPoint, _complete);

namespace {

/// Seconds between the wobbles of neighbouring tasks.
constexpr float kWobbleGap = 0.1f;

}  // namespace

void UIPanel_Item::SetParams(ItemParams prms) {
  // Stored before the hook runs, so an override of `setParams` can already read `_params`.
  _params = std::move(prms);
  setParams();
}

void UIPanel_Item::init() {
  if (_buttonGeneral) {
    _buttonGeneral->OnButtonGeneral_Click.Subscribe(this, [this] {
      onAudio_Click();
      OnItem_Click(this);
    });
    _buttonGeneral->OnButtonGeneral_TouchDown.Subscribe(
        this, [this](Ref<ButtonGeneral>, const Touches& touches) { OnItem_TouchDown(this, touches); });
    _buttonGeneral->OnButtonGeneral_TouchUpUniversal.Subscribe(
        this, [this](Ref<ButtonGeneral>, const Touches& touches) { OnItem_TouchUpUniversal(this, touches); });
    _buttonGeneral->Init();
  }
  init_item();
}

void UIPanel_Item::setTouchable(bool flag) {
  if (_buttonGeneral) _buttonGeneral->SetTouchable(flag);
}

void UIPanel_Item::onItems_TouchUpManual() {
  if (_buttonGeneral) _buttonGeneral->_touchObject->SetTouchUpOutsideManual();
}

void UIPanel_Item::onAudio_Click() { AudioController::instance->Play(ASound::Common_Itemspanel_ItemClick); }

void UIPanel_ItemTask_Complete::SetComplete(bool flag, bool isanim) {
  _isComplete = flag;
  _transform->SetActive(flag);
  // Clearing a tick, or setting one silently, ends here with only the visibility changed. The old
  // state is not compared, so ticking a finished task again with `isanim` replays the effects.
  if (!flag || !isanim) return;
  AudioController::instance->Play(ASound::Common_Taskpanel_Taskcomplete);
  if (_jelly) _jelly->Play();
  if (_particleSystem) _particleSystem->Play();
}

void UIPanel_ItemTask::init_item() {
  if (_complete) _complete->Init();
  init_task();
}

void UIPanel_ItemTask::onAudio_Click() {
  AudioController::instance->Play(ASound::Common_Taskpanel_TaskClick);
}

// The delay grows with the entry's index, so the wobble runs along the list: entry 0 starts at
// once, entry 3 after 0.3 seconds.
void UIPanel_ItemTask::onPanel_ShowComplete() { _jelly->Play(kWobbleGap * static_cast<float>(_iid)); }
