#pragma once

#include <optional>
#include <vector>

#include "game/framework/buttons/button.h"

/// A level's interface buttons, which come and go together and share one click handler.
class ButtonsController : public Component {
 public:
  using actionButtonsController = Callback<>;
  using Buttons = std::vector<Ref<ButtonGeneral>>;

  /// Gives the click handler, as it is now, to every button.
  void Init();

  // These leave alone the buttons that are switched off or on the blacklist, the content's unless one is
  // given. The callback comes when the last animation ends, and so never if none was started.
  void Show(actionButtonsController onActionComplete = {}, std::optional<Buttons> blacklist = {});
  void Hide(actionButtonsController onActionComplete = {}, std::optional<Buttons> blacklist = {});

  /// The first with that role, if any.
  Ref<ButtonGeneral> GetButton(BUTTONS_TYPE buttonType) const;

  ButtonGeneral::actionButtonGeneral OnButtonsController_Click;

 private:
  void onWired() override { DefaultToDescendants(_buttons); }

  Buttons ButtonsOutside(const Buttons& blacklist) const;
  void OnButtons_ShowComplete() const { CompleteIfAll(ButtonGeneral::ANIMATION_STATE::show, _leftOutOfShow); }
  void OnButtons_HideComplete() const { CompleteIfAll(ButtonGeneral::ANIMATION_STATE::hide, _leftOutOfHide); }
  void CompleteIfAll(ButtonGeneral::ANIMATION_STATE state, const Buttons& blacklist) const;

  Buttons _buttons;
  Buttons _hideBlacklist;
  Buttons _showBlacklist;
  /// The blacklists of the last calls.
  Buttons _leftOutOfHide;
  Buttons _leftOutOfShow;
  actionButtonsController _onActionComplete;
};
