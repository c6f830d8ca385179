#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/halls/cafe/pizza/pizza.h"
#include "game/mall/shopping/panel.h"

class TutorialFinger_ObjectPoint;

/// A part of the pizza kitchen that comes on ("show"), is played, and goes ("hide").
class KafePizza_Stage : public Component {
 public:
  using actionStage = Callback<Ref<KafePizza_Stage>>;

  /// Initialised and switched off.
  void Init();
  void Show() { show(); }
  void Hide() { hide(); }
  /// Ends the stage where it stands.
  void SetComplete() { OnStage_Complete(this); }

  actionStage OnStage_Complete;

  Ref<Node> _transform;
  /// With the points "show" and "hide".
  Ref<ObjectAnimation> _objectAnimation;

 protected:
  virtual void onAnimation_HideComplete() { OnStage_Complete(this); }
  virtual void onAnimation_HideStart() {}
  virtual void onAnimation_ShowComplete() {}
  virtual void onAnimation_ShowStart() {}
  virtual void hide();
  virtual void show();
  virtual void init() {}

  void onWired() override { DefaultToOwn(_transform, _objectAnimation); }
};

/// The panel's picture of one stuffing.
struct KafePizza_ScrollItem_PartInfo {
  /// For whoever edits the content.
  std::string _name;
  PIZZA_STUFFING _stuffing = PIZZA_STUFFING::NONE;
  Sprite _sprite;
};

/// A stuffing on offer. Its parameter is the stuffing.
class KafePizza_ScrollItem_Part : public UIPanel_Item {
 public:
  int GetStuffingCount() const { return static_cast<int>(_partsInfo.size()); }

  /// Active only while it is scrolled into view.
  Ref<Node> _tutorialPoint;
  Ref<TutorialFinger_ObjectPoint> _tutorialObject;
  /// In the panel's order.
  std::vector<KafePizza_ScrollItem_PartInfo> _partsInfo;

 private:
  void setParams() override;
  void init_item() override;
  void updatePos() override;
  /// The plate makes its own sound.
  void onAudio_Click() override {}
};

/// The plate: the child taps stuffings, which drop onto the pizza, until Next takes it to the oven.
class KafePizza_StagePlate : public KafePizza_Stage {
 public:
  Ref<KafePizza_Pizza> _pizza;
  /// Under the pizza.
  Ref<Node> _plate;
  Ref<UIPanel> _panel;

 private:
  void init() override;
  void onAnimation_ShowComplete() override;
  void onAnimation_HideStart() override;
  void onDestroyed() override;
  void OnScrollItem_Click(Ref<UIScroll> scroll, Ref<UIScroll_Item> item);
};

/// The oven, which bakes the pizza by itself and lets it out to cheer.
class KafePizza_StageOven : public KafePizza_Stage {
 public:
  Ref<KafePizza_Pizza> _pizza;

 private:
  void onAnimation_ShowStart() override;
  void onAnimation_ShowComplete() override;
  void OnOvenIn_Complete();
  void OnParticleSystem_Stopped();
  void OnAnimation_OutComplete();
};
