#pragma once

#include "game/framework/animation/image_animation.h"

/// The café's door. It opens and closes in drawn frames with a sound, and tells when it has finished.
class KafeMap_Door : public Component {
 public:
  using actionDoor = Callback<>;

  /// Stands closed.
  void Init();
  /// A new call replaces a callback that has not come yet.
  void Open(actionDoor onActionComplete = {});
  void Close(actionDoor onActionComplete = {});

  /// Its first frame is the closed door.
  Ref<ImageAnimation> _openImgAnim;
  Ref<ImageAnimation> _closeImgAnim;

 private:
  void OnAnimation_Complete(Ref<ImageAnimation>) { _onActionComplete.CallOnce(); }

  actionDoor _onActionComplete;
};
