#pragma once

#include "game/framework/levels/game_main_class.h"
#include "game/halls/cafe/cocktail/automat.h"

/// The cocktail bar: the child pours a drink of coloured layers for a guest of the café, who drinks it
/// there.
class KafeCoctail_General : public GameMainClass {
 public:
  Ref<KafeCoctail_Automat> _automat;

 private:
  void onWired() override { DefaultToDescendants(_automat); }
  void init() override;
  void onSceneStart() override;

  void OnAutomat_Complete();
};
