#pragma once

#include "game/framework/animation/object_animation.h"

/// Brings a button into view and takes it out again, with two points of an object animation.
class ButtonGeneral_Animation : public Component {
 public:
  void Init();
  void Show() { _objectAnimation->Play(_pointShow); }
  void Hide() { _objectAnimation->Play(_pointHide); }

  Event<> OnButtonAnimation_ShowStart;
  Event<> OnButtonAnimation_ShowComplete;
  Event<> OnButtonAnimation_HideStart;
  Event<> OnButtonAnimation_HideComplete;

 private:
  void onWired() override { DefaultToOwn(_objectAnimation); }
  void Relay(Event<Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>>& source, Event<>& ofShow,
             Event<>& ofHide);

  Ref<ObjectAnimation> _objectAnimation;
  /// Those keyed "show" and "hide", unless the content names others.
  Ref<ObjectAnimation_Point> _pointShow;
  Ref<ObjectAnimation_Point> _pointHide;
};
