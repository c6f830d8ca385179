/*
 * Describes how a scripted player gets through the start menu: each move presses Later if the quit
 * prompt is up, and otherwise taps the first touchable character. The visit has succeeded once
 * exactly one of the menu's characters is the main one.
 */
#include "game/mall/menu/menu.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"
#include "tests/driver/scripted_child.h"

namespace {

/// The Later button of the quit prompt that the exit button opened, while that prompt is up.
Ref<Node> QuitPromptsLater() {
  const auto views = Wubo::SDK::UI::ViewsParent::mi_this.As<Component>();
  if (!views) return nullptr;
  const Ref<Node> prompt = views->GetNode().Find("quit");
  return prompt && prompt->IsActiveInHierarchy() ? prompt->Find("later") : nullptr;
}

void ChooseAnAnimal(Child& child) {
  // The prompt has to be answered first, because the animals do not react while it is open.
  if (const auto later = QuitPromptsLater()) {
    return child.TapPixel(Wubo::SDK::UI::WuboViews::mi_this->camera().WorldToScreen(later->Position()));
  }
  if (const auto animal = FirstTouchable(InLevel<Menu_General>()->_characters)) child.Tap(animal);
}

bool IsOneOfTheMenusAnimals() {
  return std::ranges::count(InLevel<Menu_General>()->_characters, Common_Characters::CharacterMain,
                            &Menu_Character::CharacterType) == 1;
}

const ScriptedChild kMenu({.level = LEVEL_TYPE::Menu,
                           .move = ChooseAnAnimal,
                           .succeeded = IsOneOfTheMenusAnimals});

}  // namespace
