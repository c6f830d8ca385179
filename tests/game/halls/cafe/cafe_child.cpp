#include "tests/game/halls/cafe/cafe_child.h"

#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "game/framework/buttons/buttons_controller.h"
#include "game/halls/cafe/actions.h"
#include "game/halls/cafe/cafe.h"
#include "game/halls/cafe/cup.h"
#include "game/mall/shopping/purchases.h"
#include "game/mall/shopping/tasks.h"
#include "tests/driver/scripted_child.h"

namespace {

using enum LEVEL_TYPE;

constexpr int kLayers = 5;
constexpr int kIcecreams = 3;

bool HasEaten() {
  return Storage_Purchases::PurchasesCount(Kafe_Coctail) + Storage_Purchases::PurchasesCount(Kafe_Pizza) +
             Storage_Purchases::PurchasesCount(Kafe_Icecream) >
         0;
}

/// A seated guest whose mouth is free.
Ref<KafeMap_Character> HungryGuest() {
  auto guests = InLevel<KafeMap_General>()->_characters;
  Random::Shuffle(guests);
  for (const auto& guest : guests) {
    if (guest->Clip() == "sitting_idle") return guest;
  }
  return {};
}

/// A slice or an ice cream that can be picked up.
Ref<KafeMap_Food> Piece() {
  for (const auto& piece : AllInLevel<KafeMap_Food>()) {
    const bool isPiece = piece.As<KafeMap_PizzaSlice>() || piece.As<KafeMap_Icecream>();
    if (isPiece && piece->GetNode().IsActiveInHierarchy() && CanTouch(piece)) return piece;
  }
  return {};
}

/// The café's lines of the shopping list that nothing has been had of yet; none without a list.
std::vector<LEVEL_TYPE> OpenOrders() {
  std::vector<LEVEL_TYPE> open;
  Storage_Task* const hall = Storage_Tasks::GetTask(Map_Kafe);
  if (!hall || hall->Main().LevelType() != Map_Kafe) return open;
  for (const Storage_TaskInfo& line : hall->Secondary()) {
    if (Storage_Purchases::PurchasesCount(line.LevelType()) == 0) open.push_back(line.LevelType());
  }
  return open;
}

bool AreOrdersTicked() {
  Storage_Task* const hall = Storage_Tasks::GetTask(Map_Kafe);
  return !hall || hall->Main().LevelType() != Map_Kafe ||
         std::ranges::all_of(hall->Secondary(), &Storage_TaskInfo::IsComplete);
}

}  // namespace

void HandOverADish() {
  switch (Random::Index(3)) {
    case 0: {
      std::vector<Color> layers;
      const std::vector<unsigned> colors{0xff6f66, 0xffd45e, 0x7fcfc3, 0xa78bfa};
      for (int i = 0; i < kLayers; ++i) layers.push_back(Color::Hex(Random::Pick(colors)));
      return KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Coctail>(layers));
    }
    case 1:
      return KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Pizza>());
    default: {
      std::vector<std::vector<int>> icecreams;
      for (int i = 0; i < kIcecreams; ++i)
        icecreams.push_back(
            {Random::Range(0, 4), Random::Range(0, 4), Random::Range(0, 4), Random::Range(0, 6)});
      return KafeMap_FoodsController::SetSetting(std::make_unique<KafeMap_FoodSetting_Icecream>(icecreams));
    }
  }
}

void EatUpAndLeave(Child& child) {
  const auto cafe = InLevel<KafeMap_General>();
  if (const auto dish = cafe->_foodsController->Food()) {
    if (const auto cup = dish.As<KafeMap_Cup>()) {
      // Until it has been drunk up; a finger that went down while the guests were still sipping is lifted, to
      // try again.
      if (!CanTouch(cup)) return;
      const auto pressed = Time::Frame();
      child.Hold(cup, [&] {
        const bool isAnyDrinking = std::ranges::any_of(cafe->_characters, [](const auto& guest) {
          return guest->Clip() == "drinking_1" || guest->Clip() == "drinking_2";
        });
        return !CanTouch(cup) || (!isAnyDrinking && Time::Frame() - pressed > Time::kFramesPerSecond);
      });
      return;
    }
    const auto piece = Piece();
    const auto guest = HungryGuest();
    if (piece && guest) child.Drag(piece, guest->_collider);
    return;
  }
  const auto open = OpenOrders();
  if (HasEaten() && open.empty()) {
    // The list ticks its lines as it comes in.
    if (!AreOrdersTicked()) return;
    const auto back = cafe->_buttonsController->GetButton(BUTTONS_TYPE::Back);
    if (CanTouch(back)) child.Tap(back);
    return;
  }
  // On a trip, the guest who orders what the list still asks for, once its bubble has come.
  const auto isWanted = [&](const auto& guest) {
    return std::ranges::find(open, guest->LevelType()) != open.end();
  };
  const bool isAnyWanted = std::ranges::any_of(cafe->_characters, isWanted);
  for (const auto& guest : cafe->_characters) {
    if ((!isAnyWanted || isWanted(guest)) && CanTouch(guest->Mound())) return child.Tap(guest->Mound());
  }
}

namespace {

bool IsFed() { return HasEaten(); }

// Back from a game with its dish; and in through the door from the mall, to order, play the game and eat.
const ScriptedChild kCafe({.level = Map_Kafe,
                           .move = EatUpAndLeave,
                           .from = Kafe_Pizza,
                           .prepare = HandOverADish,
                           .succeeded = IsFed,
                           .door = Map});

}  // namespace
