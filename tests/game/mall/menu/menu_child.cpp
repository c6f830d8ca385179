#include "game/mall/menu/menu.h"
#include "tests/driver/scripted_child.h"

namespace {

void ChooseAnAnimal(Child& child) {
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
