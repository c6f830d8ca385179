#pragma once

#include <typeinfo>
#include <vector>

#include "game/framework/buttons/button_plugin.h"
#include "game/framework/buttons/button_type.h"
#include "game/framework/touch/touch_object.h"

class ButtonGeneral_Animation;

/// Something that is pressed rather than dragged. It is touchable from the end of its show animation to the
/// start of its hide animation; without an animation, from `Init` on.
class ButtonGeneral : public Component,
                      public ITouchObject_Down,
                      public ITouchObject_Up,
                      public ITouchObject_Update {
 public:
  enum class ANIMATION_STATE { hide, show_progress, show, hide_progress };
  using actionButtonGeneral = Callback<Ref<ButtonGeneral>>;

  /// Once, by its owner, who has subscribed to what it needs by then.
  void Init();

  // Each returns whether it started an animation. The callbacks fire once, unless a later call replaces them.
  bool Show(actionButtonGeneral onComplete = {}) { return Show({}, std::move(onComplete)); }
  bool Show(actionButtonGeneral onStart, actionButtonGeneral onComplete);
  bool Hide(actionButtonGeneral onComplete = {}) { return Hide({}, std::move(onComplete)); }
  bool Hide(actionButtonGeneral onStart, actionButtonGeneral onComplete);
  ANIMATION_STATE AnimationState() const { return _animationState; }

  virtual void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

  /// The first add-on of exactly that class.
  template <class T>
  Ref<T> GetPlugin() const {
    for (const auto& plugin : _plugins) {
      const ButtonPlugin& candidate = *plugin;
      if (typeid(candidate) == typeid(T)) return plugin.template As<T>();
    }
    return {};
  }

  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_Up(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_UpOutside(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_UpUniversal(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_DownMove_Update(Ref<TouchObject> obj, const Touches& touches) override;
  void OnTouch_DownStay_Update(Ref<TouchObject> obj, const Touches& touches) override;
  Vec3 OnTouch_DownPosition(Ref<TouchObject> obj, Vec3 newWorldPos) override;

  /// A release inside the button.
  Event<Ref<ButtonGeneral>> OnButtonGeneral_Click;
  Event<Ref<ButtonGeneral>> OnButtonGeneral_ShowStart;
  Event<Ref<ButtonGeneral>> OnButtonGeneral_ShowComplete;
  Event<Ref<ButtonGeneral>> OnButtonGeneral_HideStart;
  Event<Ref<ButtonGeneral>> OnButtonGeneral_HideComplete;
  Event<Ref<ButtonGeneral>, const Touches&> OnButtonGeneral_TouchDown;
  Event<Ref<ButtonGeneral>, const Touches&> OnButtonGeneral_TouchUpUniversal;
  /// In every frame in which it is held, wherever the finger is.
  Event<Ref<ButtonGeneral>, const Touches&> OnButtonGeneral_DownStayUpdate;

  Ref<TouchObject> _touchObject;
  BUTTONS_TYPE _buttonType = BUTTONS_TYPE::NONE;

 protected:
  void onWired() override;

  virtual Vec3 onTouch_DownPosition(Ref<TouchObject>, Vec3 newWorldPos) { return newWorldPos; }
  virtual void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_DownStay_Update(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_UpOutside(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_Up(Ref<TouchObject>, const Touches&) {}
  virtual void onTouch_Down(Ref<TouchObject>, const Touches&) {}
  virtual void onButtonAnimation_HideComplete() {}
  virtual void onButtonAnimation_HideStart() {}
  virtual void onButtonAnimation_ShowComplete() {}
  virtual void onButtonAnimation_ShowStart() {}
  virtual void init() {}

 private:
  bool IsShownOrShowing() const;
  bool BeginAnimation(ANIMATION_STATE progress, actionButtonGeneral onStart, actionButtonGeneral onComplete);
  void TellPlugins(void (ButtonPlugin::*hook)()) const;

  void OnButtonAnimation_ShowStart();
  void OnButtonAnimation_ShowComplete();
  void OnButtonAnimation_HideStart();
  void OnButtonAnimation_HideComplete();

  Ref<ButtonGeneral_Animation> _buttonAnimation;
  std::vector<Ref<ButtonPlugin>> _plugins;
  actionButtonGeneral _onButtonAnimationStart;
  actionButtonGeneral _onButtonAnimationComplete;
  ANIMATION_STATE _animationState = ANIMATION_STATE::hide;
};
