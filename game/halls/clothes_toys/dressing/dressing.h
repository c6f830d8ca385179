#pragma once

#include <vector>

#include "game/framework/levels/game_main_class.h"
#include "game/halls/clothes_toys/dressing/room.h"

class Map_BgObject;

/// The dressing room: three customers walk into the fitting cabins, one after another, and each asks for
/// four garments from the rail. When the last has walked out with its clothes, the child is praised.
class ClothDressing_General : public GameMainClass {
 public:
  /// The waiting cabin under a dragged garment, if any.
  Ref<ClothDressing_Room> GetRoom(const ClothDressing_Dress& dress) const;

  Ref<ClothDressing_Hanger> _hanger;
  /// Three of them.
  std::vector<Ref<ClothDressing_Room>> _rooms;
  std::vector<Ref<Map_BgObject>> _bgObjects;

 private:
  static constexpr float kArrivalGap = 4;

  void onDestroy() override;
  void onSceneStart() override;
  void init() override;

  void OnTutorialFinger_Show();
  void OnRoom_HideStart();
  void OnRoom_HideComplete();

  int _characterHideCount = 0;
};
