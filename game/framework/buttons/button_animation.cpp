/*
 * Translates the start and completion of an object animation's points into a button's show and
 * hide events, so that the button need not know the points.
 */
#include "game/framework/buttons/button_animation.h"

#include "engine/content/registry.h"

REGISTER_COMPONENT(ButtonGeneral_Animation, Component, _objectAnimation, _pointShow, _pointHide);

void ButtonGeneral_Animation::Init() {
  if (!_pointShow) _pointShow = _objectAnimation->GetPoint("show");
  if (!_pointHide) _pointHide = _objectAnimation->GetPoint("hide");
  Relay(_objectAnimation->OnObjectAnimation_Start, OnButtonAnimation_ShowStart, OnButtonAnimation_HideStart);
  Relay(_objectAnimation->OnObjectAnimation_Complete, OnButtonAnimation_ShowComplete,
        OnButtonAnimation_HideComplete);
  // Comes after the relays, so that they hear events raised during it.
  _objectAnimation->Init();
}

void ButtonGeneral_Animation::Relay(Event<Ref<ObjectAnimation>, Ref<ObjectAnimation_Point>>& source,
                                    Event<>& ofShow, Event<>& ofHide) {
  source.Subscribe(this, [this, &ofShow, &ofHide](Ref<ObjectAnimation>, Ref<ObjectAnimation_Point> point) {
    // Compared when the event arrives; other points of the same animation are ignored.
    if (point == _pointShow) {
      ofShow();
    } else if (point == _pointHide) {
      ofHide();
    }
  });
}
