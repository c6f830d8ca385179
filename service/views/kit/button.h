#pragma once

#include <string>

#include "engine/core/named_enum.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace Wubo::SDK::UI {

/// What a button of the service views stands for.
NAMED_ENUM(EButton, _NONE = 0, _QUIT, _CLOSED, _BACK, _YES, _NO, _LAITER, _ESC, _CANCEL, _REDIRECT,
           _PRIVACY_POLICY = 10, _TERMS_OF_USE, _LEGAL_TO_LINK = 14, _MUSIC, _SOUND, _LANGUAGE, _MORE_GAMES,
           _SITE, _RATE = 20, _VIEW_SETTING_MAIN, _VIEW_SETTING_LEGAL, _VIEW_SETTING_SUPORT = 24, _ITEM = 30,
           _GAME_OFFER_SETTING, _GAME_OFFER_CATEGORY, _GAME_OFFER_MYGAMES, _GAME_OFFER_SPECIAL_OFFER = 35,
           _WENT_WRONG_YES = 44, _ADS_CLOSED, _ADS_REDIRECT);

class AButton;
using DL_OnClick = Callback<AButton&>;

/// What a view's hit test looks for beside a collider.
class IAButton {
 public:
  virtual ~IAButton() = default;

  virtual void Click(DL_OnClick onClick) = 0;
};

/// A button of the service views: it bounces when pressed, and tells its view afterwards. Positions are
/// local, and keep the button's depth.
class AButton : public Component, public IAButton {
 public:
  /// Makes it the standard rounded button with its label in the middle.
  static void SetCornerRadiusWithText(AButton& button, float posX, float posY, Vec2 size, int fontSize,
                                      float pixelPerUnit);

  EButton eButton() const { return me_button; }
  Node& trans() const { return *mh_trans; }
  SpriteRenderer& spRen() const { return *mh_spRen; }
  BoxCollider2D& boxCollider() const { return *mh_boxCollider; }
  TextRenderer& text() const { return *mh_text; }

  /// Ignored while an earlier click still bounces.
  void Click(DL_OnClick onClick) override;
  virtual void SetLanguage(const std::string& textLocale) { mh_text->text = textLocale; }

  /// A picture that is its own hit area.
  void Set(float posLocalX, float posLocalY, const Sprite& texture, float pixelPerUnit);
  void Set(float posLocalX, float posLocalY, const Sprite& texture, Vec2 pivot, float pixelPerUnit,
           Vec2 sizeCollider);
  /// A nine-sliced face of that size.
  void Set(float posLocalX, float posLocalY, const Sprite& texture, SpriteBorder border, float pixelPerUnit,
           Vec2 size);

 protected:
  /// The click's animation, which ends by calling OnClick.
  virtual Routine IEClick();
  virtual void OnClick();

  /// Takes the face and the label from the button's node or from below it, unless the template names them.
  void onWired() override;
  /// Cancels a click that is under way.
  void onDisabled() override;

 private:
  EButton me_button = EButton::_NONE;
  /// How much the button grows at the height of its bounce.
  float m_clickScaleHeight = 0.1f;
  Ref<Node> mh_trans;
  Ref<SpriteRenderer> mh_spRen;
  Ref<BoxCollider2D> mh_boxCollider;
  Ref<TextRenderer> mh_text;

  RoutineHandle m_clickRoutine;
  bool m_isClicking = false;
  DL_OnClick m_onClick;
};

/// An underlined link. Its sprite is the underline.
class ButtonTextLine : public AButton {
 public:
  void SetLanguage(const std::string& textLocale) override;
  void SetPortrait(TextAnchor anchor, int fontSize, float colliderSizeY);
  void SetLandscape(TextAnchor anchor, int fontSize, float colliderSizeY) {
    SetPortrait(anchor, fontSize, colliderSizeY);
  }

 private:
  void FitToText();
};

/// One row of the language chooser.
class LanguagesButton : public AButton {
 public:
  void Init(int languageID, const Sprite& iconFlag);
  int languageID() const { return m_languageID; }

  /// Takes the language's own name from that category of the text table.
  void SetLanguage(const std::string& textLocale) override;
  /// Colours it as the chosen language, or as any other.
  void SetActive();
  void SetDisabled();
  void SetPortrait(float posX, float posY);
  void SetLandscape(float posX, float posY);

 private:
  struct Layout {
    int fontSize;
    float pixelPerUnit;
    Vec2 size;
  };

  void Place(float posX, float posY, const Layout& layout);

  Ref<SpriteRenderer> mh_sprFlag;
  int m_languageID = 0;
};

}  // namespace Wubo::SDK::UI
