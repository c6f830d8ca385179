/*
 * Answers a touch on scenery with its sound and then the onTouch_Down hook, which wobbles the
 * jellies unless overridden. Init makes the piece touchable before the init() hook, so a subclass
 * can still change that.
 */
#include "game/mall/map/decoration.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"

REGISTER_COMPONENT(Map_BgObject, Component, _aSound, _touchObject, _jellies);

void Map_BgObject::onWired() {
  DefaultToOwn(_touchObject);
  DefaultToDescendants(_jellies);
}

void Map_BgObject::Init() {
  _touchObject->Init();
  setTouchable(true);
  init();
}

void Map_BgObject::OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) {
  AudioController::instance->Play(_aSound);
  onTouch_Down(obj, touches);
}

void Map_BgObject::jellyPlay() {
  for (const auto& jelly : _jellies) jelly->Play();
}
