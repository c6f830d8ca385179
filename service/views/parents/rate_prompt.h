#pragma once

#include <vector>

#include "engine/platform/system_language.h"
#include "service/views/parents/screen.h"
#include "service/views/prompts.h"

namespace Wubo::SDK::UI {

/// The rate prompt's two lines, which are built in and know more languages than the text table.
struct RateTitles {
  /// A line, and its font sizes.
  struct Line {
    const char* text;
    int portrait;
    int landscape;
  };

  /// The English ones for a language without its own.
  static RateTitles Of(SystemLanguage language);

  Line question;
  Line call;
};

/// Invites a rating, leads to the store through the gate, and tells the server how it went.
class ViewRateApp final : public AScreen, public IViewRateApp {
 public:
  void Init() override;
  void CloseEarly() override;
  void OnUpdate() override;
  void OnClick(AButton& button) override;

  void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnRateAppResult onRateAppResult) override;

 private:
  void LayOut() override;
  Routine Slide(float from, float to);
  Routine Hide(bool wantsToRate);
  void Finish(ERateAppResult result);

  Ref<Node> mh_trans;
  Ref<SpriteRenderer> mh_spRenBg;
  Ref<SpriteRenderer> mh_spRenBg2;
  Ref<AButton> mc_butClosed;
  Ref<AButton> mh_butRate;
  Ref<SpriteRenderer> mc_spRenLike;
  Ref<TextRenderer> mh_textTitle1;
  Ref<TextRenderer> mh_textTitle2;
  std::vector<Ref<SpriteRenderer>> mhl_spRenStar;
  /// One behind each star.
  std::vector<Ref<SpriteRenderer>> mhl_transSun;
  Sprite mr_textureLike;
  Sprite mr_textureStar;
  Sprite mr_textureStarSun;
  Sprite mr_textureButRate;
  Sprite mr_textureButRedClosed;

  Ref<Node> mh_transAnimal;
  SystemLanguage m_systemLanguage = SystemLanguage::English;
  /// Taps count only while none runs.
  RoutineHandle m_routine;
  DL_OnDone m_onAfterShowing;
  DL_OnRateAppResult m_onRateAppResult;
};

}  // namespace Wubo::SDK::UI
