#pragma once

#include "game/halls/food/sweets/bowl.h"
#include "game/mall/shopping/item.h"

/// The scoop. It reports the bin or the jar on which it is dropped, and dips or pours when it is told to.
class FoodCandyes_Scoop : public Common_Item {
 public:
  void Show();
  void Hide();

  /// Dips along a bin's path; without a `product` it is refused. Like a pour, it is ignored while busy.
  void DrawProduct(Ref<ObjectAnimation_Path> path, Ref<FoodCandyes_Product> product);
  /// Pours, and flies home.
  void DrawJar(Ref<FoodCandyes_Jar> jar);

  /// The bin of the sweets that it holds; none while it is empty.
  Ref<FoodCandyes_Product> Product() const { return _container->Product(); }
  /// Dipping, pouring or hiding.
  bool IsBusy() const { return _isBusy; }

  actionItem OnScoop_ShowComplete;
  actionItem OnScoop_HideComplete;
  /// With the bin on which it was dropped empty.
  actionItem OnScoop_ProductEnter2D;
  /// With the jar on which it was dropped full.
  actionItem OnScoop_JarEnter2D;
  actionItem OnScope_BackComplete;

  /// With the points "show" and "hide". It plays the paths too.
  Ref<ObjectAnimation> _objectAnimation;

 private:
  void onWired() override;
  void init() override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void onTouch_DownMove_Update(Ref<TouchObject>, const Touches&) override { Hover(JarToFill()); }
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onItemAnim_BackComplete() override;

  void OnShow_Complete();
  void Consider(Ref<Collider2D> collision);
  bool Prefers(Ref<Collider2D> collision) const;
  // What a drop would reach now, if anything.
  Ref<FoodCandyes_Product> BinToDip() const;
  Ref<FoodCandyes_Jar> JarToFill() const;
  void Hover(Ref<FoodCandyes_Jar> jar);

  /// Takes it out of the child's hand, or out of its flight home, to follow that path.
  void Engage(ObjectAnimation_Path& path);
  void OnScoopContainer_CandyDrawComplete();
  void EndDip();

  /// On only while a finger holds the scoop.
  Ref<Common_ItemCollider> _collider;
  Ref<FoodCandyes_ScoopContainer> _container;

  bool _isBusy = false;
  /// Of all that it overlaps, what a drop would go to.
  Ref<Collider2D> _collision;
  /// The one that has swollen under it.
  Ref<FoodCandyes_Jar> _jar;
};
