#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/framework/characters/character_type.h"

class CurvedLineRenderer;

/// The tow rope, from the rider's hands to beyond the right edge. Its middle hangs from a spring, so it is
/// the tauter the stiffer that is.
class AttractionsBeach_CharacterRope : public Component {
 public:
  /// Fits it to the width of the view.
  void Init();
  /// Tightens over that many seconds, calls back, and then keeps tugging.
  void Go(float time, Callback<> onActionComplete);
  /// Slackens over that many seconds.
  void Stop(float time);

 private:
  void onWired() override;
  void onLateFrame() override;

  void Tighten(float frequency, float time, Callback<> onComplete, bool toAndFro = false);
  void OnFrequncy_Update(float f) { _springJoint->frequency = f; }
  void OnGo_Complete();

  /// The rider's end, the middle and the far end.
  Ref<Node> _point0;
  Ref<Node> _point1;
  Ref<Node> _point2;
  /// Where the rider holds it.
  Ref<Node> _point0Fix;
  Ref<CurvedLineRenderer> _curvedLine;
  Ref<SpringJoint2D> _springJoint;
  Ref<Rigidbody2D> _rigidbody2D;
  /// The spring's frequency: slack, at full pull, and between two tugs.
  Vec3 _frequncyRange{0.75f, 2.5f, 1.5f};
  Callback<> _onActionComplete;
};

/// Where one animal has its hands.
struct AttractionsBeach_CharacterHandle_Position {
  CHARACTER _character = CHARACTER::NONE;
  Vec3 _localPos;
};

/// The rope's handle.
class AttractionsBeach_CharacterHandle : public Component {
 public:
  /// It stays where it is for an animal that is not listed.
  void Init(CHARACTER characterType);

 private:
  std::vector<AttractionsBeach_CharacterHandle_Position> _positions;
};
