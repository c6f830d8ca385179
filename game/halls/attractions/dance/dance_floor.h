#pragma once

#include "game/halls/attractions/dance/figures.h"
#include "game/halls/attractions/ride.h"

class TextRenderer;

/// The number of shapes that the child has hit.
class AttractionsDance_Score : public Component {
 public:
  void Init() { SetScore(false); }
  void AddScore(int val);
  int Score() const { return _score; }

 private:
  void onWired() override;
  void SetScore(bool isanim);

  Ref<TextRenderer> _text;
  Ref<ObjectJelly> _jelly;
  int _score = 0;
};

/// The dance floor: shapes drift down a lane, and there is music and dancing for as long as the child keeps
/// pressing the button with the same shape.
class AttractionsDance_General : public Attractions_Ride {
 public:
  /// Brings the music and the loudspeakers to life, or lets them die down.
  void SetDance(bool flag);

  Ref<AttractionsDance_FiguresController> _figuresController;
  Ref<AttractionsDance_Score> _score;
  std::vector<Ref<AttractionsDance_Button>> _buttons;

 private:
  void onWired() override;
  void init() override;
  void onAudioPlay() override;
  void onSceneStart() override;
  void onButtonBack_Click() override { GiveUp(_score->Score() > 0); }

  void OnButton_Click(Ref<AttractionsDance_Button> button);
  void CountHit();
  void OnProgress_Complete() { Finish(_levelPrev); }

  Ref<AttractionsDance_Character> _character;
  std::vector<Ref<AttractionsDance_Speaker>> _speakers;
};
