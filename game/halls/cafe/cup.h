#pragma once

#include <vector>

#include "game/halls/cafe/food.h"

class KafeCoctail_LiquidsController;
class KafeMap_CupTube;

/// The cocktail that the child poured, served in its glass with a straw for each guest. The guests drink
/// while the child holds the glass (all of them) or a guest (that one).
class KafeMap_Cup : public KafeMap_Food {
 public:
  /// Guest cid can drink: its straw is out, and the glass or the straw still holds some.
  bool DrinkCheck(int cid) const;
  void DrinkStart(int cid);
  /// One frame of guest cid drinking.
  void DrinkUpdate(int cid);
  void DrinkComplete(int cid);

  Ref<KafeCoctail_LiquidsController> _liquidsController;
  /// Straw i serves guest i.
  std::vector<Ref<KafeMap_CupTube>> _tubes;

 private:
  void onWired() override;
  void onTouch_UpUniversal(Ref<TouchObject>, const Touches&) override;
  void onTouch_Down(Ref<TouchObject>, const Touches&) override;
  void init() override;
  void onAnimation_ShowComplete() override;
  void onAnimation_ShowSart() override;
  void show() override;
  void loadSetting(const KafeMap_FoodSetting* setting) override;

  void OnTube_LiquidUpdate(Ref<KafeMap_CupTube> tube, float dd);
  void OnTube_ShowComplete(Ref<KafeMap_CupTube>);
  void OnTube_HideComplete(Ref<KafeMap_CupTube>);

  std::vector<Ref<KafeMap_Character>> _characters;
  bool _isHide = false;
};
