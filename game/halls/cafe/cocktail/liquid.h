#pragma once

#include <vector>

#include "engine/scene/component.h"

class SpriteMask;
class SpriteRenderer;

/// One layer of a layered drink. Its surface rises from where it stood at `Init` to its full height, it
/// fades in over the first twentieth of its fill, and it is clipped by its mask while it is partly filled.
class KafeCoctail_CupLiquid : public Component {
 public:
  /// Records the empty height. Once, before the first `Set`.
  void Init();
  /// Shows the layer filled to t, 0 to 1.
  void Set(float t);
  /// The layer's colour, alpha included; the next `Set` replaces the alpha.
  void SetColor(Color color);

  Color GetColor() const { return _color; }
  float T() const { return _t; }

  /// The surface, whose local y rises with the fill.
  Ref<Node> _transform;
  /// Tinted with the layer's colour.
  Ref<SpriteRenderer> _liquidSR;
  /// Drawn over the liquid in its own colour, and fades with it.
  Ref<SpriteRenderer> _frontSR;
  Ref<SpriteMask> _spriteMask;
  /// Local y of the surface: x empty (taken at `Init`), y full (from the content).
  Vec2 _yRange;

 private:
  void onWired() override;

  Color _color;
  float _t = 0;
};

/// The drink in a glass: a stack of layers, bottom first, that one level from 0 (empty) to 1 (full) shares
/// out, each layer taking an equal part of it.
class KafeCoctail_LiquidsController : public Component {
 public:
  /// Forgets the colours, records each layer's empty height and empties the glass.
  void Init();
  /// Stores t as it is and gives each layer its share.
  void Set(float t);
  /// Colours the layer that the next pour fills, and notes the colour. Only while the level is below 1.
  void SetColor(Color color);
  /// Moves the level by `_changeSpeed` a second for dt seconds, within 0 and 1, and returns how many of
  /// those seconds were used: less than dt at either end, negative when draining.
  float Change(float dt);
  /// World units from the surface up to the full mark.
  float GetDy() const;
  /// The highest layer that holds anything.
  Ref<KafeCoctail_CupLiquid> GetLiquidTop() const;

  float T() const { return _t; }
  /// In the order they were poured, bottom first.
  const std::vector<Color>& Colors() const { return _colors; }
  int LiquidsCount() const { return static_cast<int>(_liquids.size()); }

  Ref<Node> _pointFull;
  Ref<Node> _pointEmpty;
  /// Bottom first.
  std::vector<Ref<KafeCoctail_CupLiquid>> _liquids;
  /// Level a second.
  float _changeSpeed = 0.1f;

 private:
  void onWired() override { DefaultToDescendants(_liquids); }

  float _t = 0;
  std::vector<Color> _colors;
};
