#pragma once

#include "game/framework/ui_scroll.h"
#include "game/mall/shopping/item_params.h"

class ButtonGeneral;
class ObjectJelly;
class ParticleSystem;
class SpriteRenderer;

/// An entry of a `UIPanel`: an icon that can be clicked, and parameters that say what it stands for.
class UIPanel_Item : public UIScroll_Item {
 public:
  const ItemParams& Params() const { return _params; }
  void SetParams(ItemParams prms);

  void OnPanel_ShowStart() { onPanel_ShowStart(); }
  void OnPanel_ShowComplete() { onPanel_ShowComplete(); }
  void OnPanel_HideStart() { onPanel_HideStart(); }
  void OnPanel_HideComplete() { onPanel_HideComplete(); }

  Ref<SpriteRenderer> _icoSR;
  /// Optional.
  Ref<ButtonGeneral> _buttonGeneral;
  Ref<ObjectJelly> _jelly;

 protected:
  void init() override;
  void setTouchable(bool flag) override;
  void onItems_TouchUpManual() override;

  /// The parameters have changed: the place to pick the icon.
  virtual void setParams() {}
  /// At the end of `init`.
  virtual void init_item() {}
  virtual void onAudio_Click();
  virtual void onPanel_ShowStart() {}
  virtual void onPanel_ShowComplete() {}
  virtual void onPanel_HideStart() {}
  virtual void onPanel_HideComplete() {}

  ItemParams _params;
};

/// A task's tick mark.
class UIPanel_ItemTask_Complete : public Component {
 public:
  void Init() { SetComplete(false, false); }
  /// With `isanim`, a tick comes with its sound, a wobble and sparkles.
  void SetComplete(bool flag, bool isanim);
  bool IsComplete() const { return _isComplete; }

 private:
  /// Shown only while the task is done.
  Ref<Node> _transform;
  Ref<ObjectJelly> _jelly;
  Ref<ParticleSystem> _particleSystem;
  bool _isComplete = false;
};

/// An entry that can be ticked.
class UIPanel_ItemTask : public UIPanel_Item {
 public:
  template <class T>
  T GetTaskType() const {
    return static_cast<T>(getTaskType());
  }

  bool IsTaskComplete() const { return _complete->IsComplete(); }
  void SetComplete(bool flag, bool isanim) { setComplete(flag, isanim); }

  /// Where a finished product may fly to.
  Ref<Node> _itemPoint;

 protected:
  void init_item() override;
  void onAudio_Click() override;
  void onPanel_ShowComplete() override;

  /// At the end of `init_item`.
  virtual void init_task() {}
  /// Its department's enumerator, as a number.
  virtual int getTaskType() const { return 0; }
  virtual void setComplete(bool flag, bool isanim) { _complete->SetComplete(flag, isanim); }

  Ref<UIPanel_ItemTask_Complete> _complete;
};
