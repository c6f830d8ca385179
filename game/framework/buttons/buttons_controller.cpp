/*
 * Shows, hides and looks up a group of buttons and passes on their clicks. `Show` and `Hide` start
 * each active button outside a blacklist, and `CompleteIfAll` reports once those have reached the
 * wanted state.
 */
#include "game/framework/buttons/buttons_controller.h"

#include <algorithm>

#include "engine/content/registry.h"

REGISTER_COMPONENT(ButtonsController, Component, _buttons, _hideBlacklist, _showBlacklist);

void ButtonsController::Init() {
  for (const auto& button : _buttons) {
    button->OnButtonGeneral_Click.Subscribe(this, OnButtonsController_Click);
    button->Init();
  }
}

void ButtonsController::Show(actionButtonsController onActionComplete, std::optional<Buttons> blacklist) {
  // Kept in a field because the completions arrive later and must be judged against the same list.
  _leftOutOfShow = blacklist.value_or(_showBlacklist);
  _onActionComplete = std::move(onActionComplete);
  for (const auto& button : ButtonsOutside(_leftOutOfShow)) {
    button->Show({this, &ButtonsController::OnButtons_ShowComplete});
  }
}

void ButtonsController::Hide(actionButtonsController onActionComplete, std::optional<Buttons> blacklist) {
  _leftOutOfHide = blacklist.value_or(_hideBlacklist);
  _onActionComplete = std::move(onActionComplete);
  for (const auto& button : ButtonsOutside(_leftOutOfHide)) {
    button->Hide({this, &ButtonsController::OnButtons_HideComplete});
  }
}

Ref<ButtonGeneral> ButtonsController::GetButton(BUTTONS_TYPE buttonType) const {
  // The first match in the list wins if two buttons share a type.
  const auto button = std::ranges::find(_buttons, buttonType, &ButtonGeneral::_buttonType);
  return button == _buttons.end() ? nullptr : *button;
}

ButtonsController::Buttons ButtonsController::ButtonsOutside(const Buttons& blacklist) const {
  Buttons buttons;
  std::ranges::copy_if(_buttons, std::back_inserter(buttons), [&blacklist](const auto& button) {
    // Judged anew at each call, so a button deactivated halfway no longer holds up the completion.
    return button->GetNode().IsActive() && std::ranges::count(blacklist, button) == 0;
  });
  return buttons;
}

void ButtonsController::CompleteIfAll(ButtonGeneral::ANIMATION_STATE state, const Buttons& blacklist) const {
  const auto hasArrived = [state](const auto& button) { return button->AnimationState() == state; };
  // While one of three buttons is still in `show_progress`, a check for `show` does nothing.
  if (std::ranges::all_of(ButtonsOutside(blacklist), hasArrived)) _onActionComplete();
}
