#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/animation/object_animation.h"
#include "game/halls/cafe/icecream/icecream.h"
#include "game/mall/shopping/panel_item.h"

class TutorialFinger_ObjectPoint;

/// The panel's pictures of one step, by variant.
struct KafeIcecream_ScrollItem_PartInfo {
  /// For whoever edits the content.
  std::string _name;
  ICECREAM_PARTS _part = ICECREAM_PARTS::NONE;
  std::vector<Sprite> _sprites;
};

/// A variant on offer. Its parameters are the step and the variant's index.
class KafeIcecream_ScrollItem_Part : public UIPanel_Item {
 public:
  using actionShow = ObjectAnimation::actionObjectAnimation;

  const KafeIcecream_ScrollItem_PartInfo* GetPartInfo(ICECREAM_PARTS part) const;
  int GetPartsCount(ICECREAM_PARTS part) const;
  /// Pops the icon in, later the further down the list it stands.
  void Show(int index, actionShow onActionComplete = {});

  /// Active only while it is scrolled into view.
  Ref<Node> _tutorialPoint;
  Ref<TutorialFinger_ObjectPoint> _tutorialObject;
  /// With the points "hide" and "show".
  Ref<ObjectAnimation> _objectAnimation;
  std::vector<KafeIcecream_ScrollItem_PartInfo> _partsInfo;

 private:
  void setParams() override;
  void init_item() override;
  void updatePos() override;
  /// The ice cream makes its own sounds.
  void onAudio_Click() override {}
};

/// An ice cream to make, drawn at random. Any ice cream ticks it.
class KafeIcecream_ScrollItem_Task : public UIPanel_ItemTask {
 public:
  Ref<SpriteRenderer> _coneSR;
  std::vector<Sprite> _coneSs;
  Ref<SpriteRenderer> _icecream1SR;
  std::vector<Sprite> _icecream1Ss;
  Ref<SpriteRenderer> _icecream2SR;
  std::vector<Sprite> _icecream2Ss;
  Ref<SpriteRenderer> _powderSR;
  std::vector<Sprite> _powderSs;
  std::vector<Ref<Node>> _topGs;

 private:
  void setParams() override;
  void ShowTop(int top);
};
