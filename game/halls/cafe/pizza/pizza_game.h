#pragma once

#include <vector>

#include "game/framework/levels/game_main_class.h"
#include "game/halls/cafe/pizza/stages.h"
#include "game/halls/cafe/pizza/tray.h"

/// The pizza kitchen: the child rolls the dough out, puts on the stuffings, and the oven bakes the pizza for
/// a guest of the café.
class KafePizza_General : public GameMainClass {
 public:
  /// In the order they are played: tray, plate, oven.
  std::vector<Ref<KafePizza_Stage>> _stages;
  Ref<KafePizza_Stage> CurStage() const { return _curStage; }

 private:
  void init() override;
  void onSceneStart() override;
  void onButtonsController_Click(Ref<ButtonGeneral> button) override;

  void OnStage_Complete(Ref<KafePizza_Stage> stage) { SetNext(stage); }
  /// Shows the stage after that one, or the first; after the last the pizza is done.
  void SetNext(Ref<KafePizza_Stage> stage);

  Ref<KafePizza_Stage> _curStage;
};
