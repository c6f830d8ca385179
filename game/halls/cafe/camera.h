#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/callback.h"

/// Frames the café's table or one guest with the main camera, at once or in an eased flight, and never shows
/// anything outside the café's area.
class KafeMap_Camera : public Component {
 public:
  using actionCamera = Callback<>;

  static inline Ref<KafeMap_Camera> instance;

  /// Half the view's height.
  static constexpr float kTableSize = 1.05f;
  static constexpr float kCharacterSize = 1.5f;

  /// With a callback it flies and calls back on arrival; without one it jumps.
  void SetTable(actionCamera onActionComplete = {});
  void SetCharacter(Vec3 pos, actionCamera onActionComplete = {});
  /// The flight. It replaces one under way, whose callback is then never called.
  void Set(Vec3 pos, float orthographicSize, actionCamera onActionComplete);

  Ref<BoxCollider2D> _areaRect;
  Ref<Node> _tablePoint;

 private:
  void onWired() override { DefaultToOwn(_areaRect); }
  void onCreated() override { instance = this; }

  /// The jump. It leaves a flight under way running.
  void Set(Vec3 pos, float orthographicSize);
  /// What the main camera shows, centred there at its present size.
  static Rect GetCamRect(Vec2 at);
  /// The view's middle nearest to that one that keeps the view inside the area.
  Vec3 GetPos(Vec2 wanted) const;
  void OnFlight_Update(float t);
  void OnFlight_Complete();

  actionCamera _onActionComplete;
  Vec3 _posFrom;
  Vec3 _posTo;
  float _orthographicSizeFrom = 0;
  float _orthographicSizeTo = 0;
};
