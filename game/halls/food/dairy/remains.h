#pragma once

#include <vector>

#include "engine/scene/component.h"

class ObjectAnimation;
class ObjectJellyRnd;
class ParticleSystem;

/// One piece of a broken product. It lies about for a few seconds, and fades.
class FoodMilk_ProductBroken_Part : public Component {
 public:
  using actionPart = Callback<Ref<FoodMilk_ProductBroken_Part>>;

  void Init();

  actionPart OnPart_HideComplete;

 private:
  void onWired() override;

  /// With the point "hide".
  Ref<ObjectAnimation> _objectAnimation;
  /// Optional.
  Ref<ObjectJellyRnd> _jellyRnd;
};

/// What a product leaves on the floor: a splash, its pieces, and often flies. It goes with its last piece.
class FoodMilk_ProductBroken : public Component {
 public:
  /// Leaves the product's node for that one's parent, and shows.
  void Init(const Node& product);

 private:
  void onWired() override { DefaultToDescendants(_parts); }
  void OnPart_HideComplete(Ref<FoodMilk_ProductBroken_Part> part);

  /// The splash; optional.
  Ref<ParticleSystem> _particleSystem;
  std::vector<Ref<ParticleSystem>> _flies;
  std::vector<Ref<FoodMilk_ProductBroken_Part>> _parts;
};
