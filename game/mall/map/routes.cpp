// The routes to and from each location. Only the content names them.

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/mall/map/luggage.h"
#include "game/mall/map/route.h"
#include "game/mall/map/trolley_choice.h"
#include "game/mall/map/walker.h"

/// Between the mall and a hall. Trolleys stay in the halls.
class Map_CharacterRoute_Hall : public Map_CharacterRoute_Main {
 private:
  void set_from() override {
    _cart->SetActive(false);
    Map_CharacterRoute_Main::set_from();
  }
};

/// Through a map's own front door, outside which the walker arrives without a trolley.
class Map_CharacterRoute_FrontDoor : public Map_CharacterRoute_Main {
 protected:
  void set_from() override { _cart->SetActive(false); }
  void onAnimation_MoveFromStart(Point point) override {
    if (!WaitAtDoor(point)) Face(point);
  }
};

/// Through the front door of a hall with trolleys: the child picks one on the way in from the mall, and the
/// walker parks it on the way back.
class Map_CharacterRoute_TrolleyDoor : public Map_CharacterRoute_FrontDoor {
 protected:
  /// The point of the way back at whose start the trolley is parked.
  virtual int parkingIndex() const { return 2; }

 private:
  static constexpr int kChoiceIndex = 3;

  void init_route() override {
    _cartsController->OnCartsController_CartSelect = {this, &Map_CharacterRoute_TrolleyDoor::OnCartSelect};
    _cartsController->OnCartsController_HideComplete = {this, [this] { _objectAnimation->Resume(); }};
    _cartsController->Init();
  }

  void onAnimation_MoveFromStart(Point point) override {
    if (_path->IndexOf(point) != kChoiceIndex)
      return Map_CharacterRoute_FrontDoor::onAnimation_MoveFromStart(point);
    _objectAnimation->Pause();
    _player->Idle();
    _cartsController->Show();
  }

  void OnCartSelect(int sid) {
    _character->CartShow();
    _character->CartSet(sid);
  }

  void onAnimation_MoveToStart(Point point) override {
    if (_path->IndexOf(point) != parkingIndex()) return Face(point);
    _objectAnimation->Pause();
    _player->LeaveCart({this, &Map_CharacterRoute_TrolleyDoor::OnCartLeft});
  }

  void OnCartLeft() {
    _cart->Leave(_parkingPoint);
    _objectAnimation->Resume();
    _direction->Set(-1);
    _player->Move();
  }

  Ref<Map_CartsController> _cartsController;
  Ref<Node> _parkingPoint;
};

/// The toy hall's way back takes one more turn before the trolley is parked.
class Map_CharacterRoute_ToysDoor : public Map_CharacterRoute_TrolleyDoor {
 private:
  int parkingIndex() const override { return 3; }
};

/// To and from a ride, by way of the winding walkway that the arrows follow.
class Map_CharacterRoute_AttractionsMain : public Map_CharacterRoute_Main {
 private:
  void init_route() override {
    _controlBezier = _character.As<Map_CharacterMain>()->_control.As<Map_CharacterControlBezier>();
  }

  /// Moves the point onto the walkway, and notes where.
  void Join(Point point) {
    Node& target = TargetOf(point);
    _pathPid = _controlBezier->GetCurveId(target.Position());
    target.SetPosition(_controlBezier->GetCurvePos(_pathPid));
  }

  void set_to() override { Join(_path->Points().at(0)); }

  void play_to() override {
    _controlBezier->MoveTo(static_cast<float>(_pathPid),
                           {this, [this] { Map_CharacterRoute_Main::play_to(); }});
  }

  void stop() override { _controlBezier->StopMove(); }

  void set_from() override {
    Map_CharacterRoute_Main::set_from();
    _cart->SetActive(false);
    Join(_path->Points().back());
    _controlBezier->SetT(static_cast<float>(_pathPid));
  }

  Ref<Map_CharacterControlBezier> _controlBezier;
  int _pathPid = 0;
};

/// Through the park's gate. The way in from the mall ends at the walkway's start, where the arrows begin.
class Map_CharacterRoute_ParkGate : public Map_CharacterRoute_AttractionsMain {
 private:
  void set_from() override {
    _cart->SetActive(false);
    _location->DoorSet("open");
  }

  void onAnimation_MoveFromStart(Point point) override {
    if (!WaitAtDoor(point)) Face(point);
  }
};

/// A kind of route, bound to its level and to the voice that names it.
template <class Kind, LEVEL_TYPE kLevel, AVoice kVoice>
class RouteTo : public Kind {
 public:
  RouteTo() { this->_levelType = kLevel; }

 private:
  void onPlayVoiceTo() override {
    if (kVoice == AVoice::None) return;
    AudioController::instance->Stop(AVoice::All);
    AudioController::instance->Play(kVoice);
  }
};

REGISTER_COMPONENT(Map_CharacterRoute_Hall, Map_CharacterRoute_Main);
REGISTER_COMPONENT(Map_CharacterRoute_FrontDoor, Map_CharacterRoute_Main);
REGISTER_COMPONENT(Map_CharacterRoute_TrolleyDoor, Map_CharacterRoute_FrontDoor, _cartsController,
                   _parkingPoint);
REGISTER_COMPONENT(Map_CharacterRoute_ToysDoor, Map_CharacterRoute_TrolleyDoor);
REGISTER_COMPONENT(Map_CharacterRoute_AttractionsMain, Map_CharacterRoute_Main);
REGISTER_COMPONENT(Map_CharacterRoute_ParkGate, Map_CharacterRoute_AttractionsMain);

#define ROUTE(Name, Kind, level, voice)                                                              \
  class Name final : public RouteTo<Map_CharacterRoute_##Kind, LEVEL_TYPE::level, AVoice::voice> {}; \
  REGISTER_COMPONENT(Name, Map_CharacterRoute_##Kind)

ROUTE(Map_CharacterRoute_MagazineMenu, FrontDoor, Menu, None);
ROUTE(Map_CharacterRoute_MagazineFood, Hall, Map_Food, v8_Grocery_store);
ROUTE(Map_CharacterRoute_MagazineCloth, Hall, Map_Cloth, v24_Clothing_store);
ROUTE(Map_CharacterRoute_MagazineToys, Hall, Map_Toys, v33_Toy_shop);
ROUTE(Map_CharacterRoute_MagazineCafe, Hall, Map_Kafe, v42_Childrens_Cafe);
ROUTE(Map_CharacterRoute_MagazineAttraction, Hall, Map_Attractions, v52_Amusement_park);

ROUTE(Map_CharacterRoute_FoodMagazine, TrolleyDoor, Map, None);
ROUTE(Map_CharacterRoute_FoodFruits, Main, Food_Fruits, v10_Vegetables_and_fruits);
ROUTE(Map_CharacterRoute_FoodCandyes, Main, Food_Candyes, v12_Candy_department);
ROUTE(Map_CharacterRoute_FoodMilk, Main, Food_Milk, v14_Dairy);
ROUTE(Map_CharacterRoute_FoodFishes, Main, Food_Fishes, v16_Seafood);
ROUTE(Map_CharacterRoute_FoodCakes, Main, Food_Cakes, v18_Confectionery_department);
ROUTE(Map_CharacterRoute_FoodMeat, Main, Food_Meat, v20_Meat_section);
ROUTE(Map_CharacterRoute_FoodBreads, Main, Food_Breads, v22_Bakery_department);
// It serves the checkouts of the other halls too.
ROUTE(Map_CharacterRoute_FoodCash, Main, Cash, None);

ROUTE(Map_CharacterRoute_ClothMagazine, TrolleyDoor, Map, None);
ROUTE(Map_CharacterRoute_ClothDressing, Main, Cloth_Dressing, v25_Outerwear);
ROUTE(Map_CharacterRoute_ClothAccesory, Main, Cloth_Accesory, v27_Accessories);
ROUTE(Map_CharacterRoute_ClothShoose, Main, Cloth_Shooes, v29_Department_of_shoes);

ROUTE(Map_CharacterRoute_ToysMagazine, ToysDoor, Map, None);
ROUTE(Map_CharacterRoute_ToysShelves, Main, Toys_Shelves, v34_Toys);
ROUTE(Map_CharacterRoute_ToysFind, Main, Toys_Find, v36_Find_toys);
ROUTE(Map_CharacterRoute_ToysFactory, Main, Toys_Factory, v38_Puzzles);
ROUTE(Map_CharacterRoute_ToysWarehouse, Main, Toys_Warehouse, v40_Catch_the_toys);

ROUTE(Map_CharacterRoute_AttractionsMagazine, ParkGate, Map, None);
ROUTE(Map_CharacterRoute_AttractionsToys, AttractionsMain, Attractions_Toys, v53_Toy_machine);
ROUTE(Map_CharacterRoute_AttractionsBeach, AttractionsMain, Attractions_Beach, v55_Wakeboarding);
ROUTE(Map_CharacterRoute_AttractionsDance, AttractionsMain, Attractions_Dance, v57_Dancing);
ROUTE(Map_CharacterRoute_AttractionsCircle, AttractionsMain, Attractions_Circle, v59_Ferris_wheel);
ROUTE(Map_CharacterRoute_AttractionsRoller, AttractionsMain, Attractions_Roller, v61_Slides);
