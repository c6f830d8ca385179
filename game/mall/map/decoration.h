/*
 * Declares touchable scenery whose public calls pass through protected virtual hooks, so that a
 * subclass can change the wobble or the touchability without touching the callers.
 */
#pragma once

#include <vector>

#include "game/framework/animation/object_jelly.h"
#include "game/framework/audio/audio_ids.h"
#include "game/framework/touch/touch_object.h"

/// A piece of scenery that sounds and wobbles at every touch.
class Map_BgObject : public Component, public ITouchObject_Down {
 public:
  void Init();
  void JellyPlay() { jellyPlay(); }
  void SetTouchable(bool flag) { setTouchable(flag); }

  void OnTouch_Down(Ref<TouchObject> obj, const Touches& touches) override;

 protected:
  void onWired() override;

  // An override replaces the wobble but not the sound, which has already been started by then.
  virtual void onTouch_Down(Ref<TouchObject>, const Touches&) { jellyPlay(); }
  virtual void jellyPlay();
  virtual void setTouchable(bool flag) { _touchObject->SetTouchable(flag); }
  virtual void init() {}

 private:
  ASound _aSound = ASound::None;
  Ref<TouchObject> _touchObject;
  std::vector<Ref<ObjectJellyRnd>> _jellies;
};
