/*
 * Identifies music, sounds and voices by a kind and a number. The three enumerations number their
 * entries independently, so a number alone is ambiguous, and `AudioId` keeps it together with its
 * kind. The constructors convert implicitly, which lets one parameter take an enumerator of any of
 * the three, and `Covers` compares two identifiers with `All` as a wildcard. The `AudioEnums`
 * functions take the same pair and give the name, the paths and the volume, and
 * `AudioPlayer::Init` turns that volume into the "default" factor of its loudness.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"

// In each of these, `All` stands for every player of the kind when stopping, looking up or setting volumes.

// clang-format off
enum class AAudio { None = 0, Sound = 1, Music = 2, Voice = 3, All = 999999 };

// Only `None` and `All` have written numbers here; the rest count up from `None`, so `ABeach` is
// 1, `Game` is 4 and `Supermarket_back` is 9. A new entry in the middle shifts those after it,
// which matters wherever the number rather than the name is kept. An entry added just before `All`
// leaves the others as they are.
NAMED_ENUM(AMusic,
  None = 0, ABeach, ADance, FFishes, Game, Menu, Outside, Park, Supermarket, Supermarket_back, All = 999999);

/// A thousand for each area, a hundred for each of its objects.
NAMED_ENUM(ASound,
  None = 0,

  Menu_Play = 1000,

  Map_BgAdsboard = 2000,
  Map_BgBalls = 2001,
  Map_BgBoxShoes = 2002,
  Map_BgChair = 2003,
  Map_BgIndicator = 2004,
  Map_BgLight = 2005,
  Map_BgManeken = 2006,
  Map_BgMirror = 2007,
  Map_BgPlant = 2008,
  Map_Cart_Hide = 2100,
  Map_Cart_Put = 2101,
  Map_Cart_Show = 2102,
  Map_Cart_Take = 2103,
  Map_Cart_Packagefall = 2104,
  Map_DoorCafe_Close = 2200,
  Map_DoorMain_Close = 2201,
  Map_DoorMain_Open = 2202,
  Map_Moundcash_Show = 2300,
  Map_Moundcash_Touch = 2301,
  Map_Store_Comein = 2400,
  Map_Storecafe_Comein = 2401,
  Map_Storefood_Comein = 2402,
  Map_Tasknotepad_Hide = 2500,
  Map_Tasknotepad_Show = 2501,

  MapFood_Storecakes_Comein = 3000,
  MapFood_Storecandyes_Comein = 3001,
  MapFood_Storedepartment_Comein = 3002,
  MapFood_Storefishes_Comein = 3003,
  MapFood_Storefruits_Comein = 3004,
  MapFood_Storemeat_Comein = 3005,

  MapCloth_Storeacessory_Comein = 4000,
  MapCloth_Storedressing_Comein = 4001,
  MapCloth_Storeshoes_Comein = 4002,

  MapToys_Store_Comein = 5000,

  MapKafe_CharacterEnter = 6000,
  MapKafe_CharacterExit = 6001,
  MapKafe_CharacterLaugh = 6100,
  MapKafe_CoctailShow = 6200,
  MapKafe_IcecreamShow = 6201,
  MapKafe_PizzaShow = 6202,
  MapKafe_PizzaSplit = 6203,
  MapKafe_DoorClose = 6300,
  MapKafe_DoorOpen = 6301,
  MapKafe_DrinkComplete = 6400,
  MapKafe_Drinking = 6401,
  MapKafe_Eatingicecream = 6402,
  MapKafe_Eatingpizza = 6403,
  MapKafe_MoundHide = 6500,
  MapKafe_MoundShow = 6501,

  MapAttractions_Beach_Comein = 7000,
  MapAttractions_Circle_Comein = 7001,
  MapAttractions_Dance_Comein = 7002,
  MapAttractions_Roller_Comein = 7003,
  MapAttractions_Toys_Comein = 7004,

  Cash_ItemPut = 8000,
  Cash_ItemScan = 8001,
  Cash_ItemTake = 8002,
  Cash_LineMove = 8100,
  Cash_Moneybill_Give = 8200,
  Cash_Moneycoin_Give = 8201,
  Cash_MoneyTake = 8202,
  Cash_PanelmoneyHide = 8300,
  Cash_PanelmoneyShow = 8301,

  FFruits_BagPutcart = 10000,
  FFruits_BagTake = 10001,
  FFruits_ItemBack = 10100,
  FFruits_ItemBag = 10101,
  FFruits_ItemTake = 10102,
  FFruits_Scales_Weighing = 10200,

  FCandyes_JarClose = 11000,
  FCandyes_JarsComplete = 11001,
  FCandyes_JarShow = 11002,
  FCandyes_ScoopPour = 11100,
  FCandyes_ScoopPourout = 11101,
  FCandyes_Wrong = 11200,

  FMilk_ItemCollect = 12000,
  FMilk_ItemFell = 12001,
  FMilk_ItemHit = 12002,
  FMilk_Step = 12100,

  FFishes_CatchRight = 13000,
  FFishes_CatchWrong = 13001,
  FFishes_FishCollect = 13100,
  FFishes_FishRelease = 13101,
  FFishes_NetTake = 13200,

  FCakes_Cakebox_Show = 14000,
  FCakes_Cakeitems_Show = 14001,
  FCakes_Cooking = 14100,

  FMeat_BagPutcart = 15000,
  FMeat_BagTake = 15001,
  FMeat_ItemBack = 15100,
  FMeat_ItemBag = 15101,
  FMeat_ItemTake = 15102,
  FMeat_KnifeCut = 15200,
  FMeat_KnifePut = 15201,
  FMeat_KnifeTake = 15202,
  FMeat_Scales_Weighing = 15300,

  FBread_ItemBag = 16000,
  FBread_ItemTake = 16001,
  FBread_ItemWrong = 16002,

  CDressing_CharacterDressing = 20000,
  CDressing_CharacterMound = 20001,
  CDressing_CurtainClose = 20100,
  CDressing_CurtainOpen = 20101,
  CDressing_ItemGive = 20200,
  CDressing_ItemTake = 20201,

  CAcessory_ItemGive = 21000,
  CAcessory_ItemTake = 21001,

  CShoes_BoxClose = 22000,
  CShoes_BoxOpen = 22001,
  CShoes_Right = 22100,
  CShoes_Wrong = 22101,

  TShelves_ItemPut = 30000,
  TShelves_ItemTake = 30001,

  TFind_ItemPut = 31000,
  TFind_ItemTake = 31001,

  TFactory_ItemPut = 32000,
  TFactory_ItemTake = 32001,

  TWarehouse_Balloon = 33000,
  TWarehouse_Bomb = 33001,
  TWarehouse_ItemTake = 33100,

  KCoctail_BtnPressin = 40000,
  KCoctail_BtnPressout = 40001,
  KCoctail_Pour = 40100,

  KPizza_ItemPut = 41000,
  KPizza_RollingMove = 41100,
  KPizza_RollingLR = 41101,
  KPizza_RollingRL = 41102,
  KPizza_Stage0 = 41200,
  KPizza_Stage1 = 41201,
  KPizza_Stage2 = 41202,

  KIcecream_BubbleShow = 42000,
  KIcecream_PowderShow = 42001,
  KIcecream_Top1Show = 42002,
  KIcecream_Top2Show = 42003,
  KIcecream_IcecreamCollect = 42100,
  KIcecream_LevelComplete = 42200,
  KIcecream_PanelitemsChange = 42300,
  KIcecream_PanelsShow = 42301,

  AToys_BtnChange_Click = 50000,
  AToys_BtnPush_Click = 50001,
  AToys_GripMove_X = 50100,
  AToys_GripMove_Y = 50101,
  AToys_GripPut = 50102,
  AToys_GripTake = 50103,
  AToys_ItemCollect = 50200,
  AToys_ItemsFall = 50201,
  AToys_JoystickThrow = 50300,

  ABeach_1 = 51000,
  ABeach_2 = 51001,
  ABeach_3 = 51002,
  ABeach_Crash = 51100,
  ABeach_Jump = 51200,
  ABeach_Landing = 51300,
  ABeach_Motornoice = 51400,
  ABeach_Motornoice_In = 51401,
  ABeach_Motornoice_Out = 51402,

  ACircle_CharacterBack = 52000,
  ACircle_CharacterSit = 52001,
  ACircle_CharacterTake = 52002,
  ACircle_CircleRotation = 52100,
  ACircle_TurnOff = 52200,
  ACircle_TurnOn = 52201,

  ADance_BtnClick = 53000,

  ARoller_BtnClick = 54000,
  ARoller_SpeedNormal = 54100,
  ARoller_SpeedTurbo = 54101,
  ARoller_SpeedTurbostart = 54102,
  ARoller_Stepgrass = 54200,
  ARoller_Stepwood = 54201,

  FCommon_Scales_BtnClick = 60000,
  FCommon_Scales_Weighing = 60001,
  FCommon_Scales_Weighingoverweight = 60002,
  FCommon_StickerStick = 60100,
  FCommon_StickerTake = 60101,

  Character_Step = 100000,
  Character_Laugh = 100001,

  Common_BtnBack = 110000,
  Common_Itemspanel_ItemClick = 110001,
  Common_Itemspanel_Show = 110002,
  Common_LevelComplete = 110003,
  Common_BallonBang = 110004,
  Common_Taskpanel_Show = 110100,
  Common_Taskpanel_TaskClick = 110101,
  Common_Taskpanel_Taskcomplete = 110102,
  Common_ArrowClick = 110200,
  Common_ItemWrong = 110300,
  Common_BtnDefault = 110400,

  All = 999999);

/// The number in a name is the line's number in the recording script.
NAMED_ENUM(AVoice,
  None = 0,
  v1_Welcome_to_the_mall = 1,
  v2_Choose_your_character = 2,
  v5_Well_done = 3,
  v7_We_need_to_go_shopping_to_buy_everything_we_need_from_the_list = 4,
  v8_Grocery_store = 5,
  v9_Choose_a_shopping_trolley = 6,
  v10_Vegetables_and_fruits = 7,
  v11_Put_the_desired_vegetables_and_fruits_in_the_bag = 8,
  v12_Candy_department = 9,
  v13_Type_the_candies_into_the_jar_from_the_list = 10,
  v14_Dairy = 11,
  v15_Catch_the_products_in_the_basket = 12,
  v16_Seafood = 13,
  v17_Catch_the_fish = 14,
  v18_Confectionery_department = 15,
  v19_What_kind_of_cake_are_you_going_to_make = 16,
  v20_Meat_section = 17,
  v21_We_need_to_weigh_the_meat = 18,
  v22_Bakery_department = 19,
  v23_Place_the_bread_and_rolls_in_suitable_sized_bags = 20,
  v24_Clothing_store = 21,
  v25_Outerwear = 22,
  v26_Give_the_characters_the_clothes_they_ask_for = 23,
  v27_Accessories = 24,
  v28_Choose_the_right_accessory = 25,
  v29_Department_of_shoes = 26,
  v30_Find_a_match = 27,
  v31_I_like = 28,
  v32_What_a_fashion_choice = 29,
  v33_Toy_shop = 30,
  v34_Toys = 31,
  v35_Collect_the_toys_from_the_list = 32,
  v36_Find_toys = 33,
  v37_Put_the_toys_from_the_list_in_the_basket = 34,
  v38_Puzzles = 35,
  v39_Drag_and_drop_cards_to_make_animals = 36,
  v40_Catch_the_toys = 37,
  v41_Hurry_up_to_click_on_the_right_toys = 38,
  v42_Childrens_Cafe = 39,
  v43_My_friends_are_here_Hello_lets_order_something = 40,
  v44_Pizza = 41,
  v45_What_kind_of_pizza_do_you_want_to_cook = 42,
  v46_Ice_cream = 43,
  v47_What_ice_cream_do_you_like = 44,
  v48_Cocktail = 45,
  v49_What_cocktail_would_you_like_to_drink = 46,
  v50_Mmm_this_is_very_delicious = 47,
  v51_Bye_see_you = 48,
  v52_Amusement_park = 49,
  v53_Toy_machine = 50,
  v54_Try_to_pull_out_the_right_toy = 51,
  v55_Wakeboarding = 52,
  v56_Jump_over_obstacles = 53,
  v57_Dancing = 54,
  v58_Click_on_the_right_shapes_to_dance = 55,
  v59_Ferris_wheel = 56,
  v60_Put_the_characters_on_the_wheel_and_spin_it = 57,
  v61_Slides = 58,
  v62_The_hills_will_be_fun = 59,
  v63_What_else_do_we_need_to_buy = 60,
  v64_You_havent_bought_anything_yet = 61,
  v65_Hello_please_put_your_goods_at_the_checkout = 62,
  v66_Pay_for_the_goods = 63,
  v67_Thanks_for_the_purchase_come_again = 64,
  v68_Hooray_We_made_it_We_bought_everything_we_needed = 65,
  v69_Dancing = 66,
  All = 999999);
// clang-format on

/// A music, a sound or a voice: whatever takes one of these takes any of the three enumerations.
struct AudioId {
  // Not explicit, so that an enumerator can stand wherever an `AudioId` is expected. The overload
  // picks the kind, so a constructor cannot pair a number with the wrong enumeration, and a bare
  // integer does not convert at all.
  constexpr AudioId(AMusic music) : kind(AAudio::Music), eid(static_cast<int>(music)) {}
  // The number is kept unchanged: `ASound::Menu_Play` becomes the pair of `Sound` and 1000, and
  // casting `eid` back to `ASound` is right only after a look at `kind`. There is no default
  // constructor, so a field of this type needs a starting value, as `_eid` in `AudioPlayer` has
  // with `ASound::None`.
  constexpr AudioId(ASound sound) : kind(AAudio::Sound), eid(static_cast<int>(sound)) {}
  // `eid` is the enumerator's value and not the number in its name. `v5_Well_done` gives 3 and
  // `v7_...` gives 4, because the names skip 3, 4 and 6; from `v7` on, the value is the name's
  // number less three, up to `v69_Dancing` with 66.
  constexpr AudioId(AVoice voice) : kind(AAudio::Voice), eid(static_cast<int>(voice)) {}

  /// The same, or `All` of the other's kind.
  constexpr bool Covers(AudioId other) const {
    // The kinds must agree first, so `ASound::All` covers `ASound::Menu_Play` but not
    // `AMusic::Menu`. The test has a direction: `Menu_Play` does not cover `All`, so the wildcard
    // belongs on the left. One constant serves all three kinds because each enumeration gives its
    // `All` the same 999999; a different number in one of them would end the wildcard there.
    // `None` is no wildcard and covers only the `None` of its own kind.
    return kind == other.kind && (eid == other.eid || eid == static_cast<int>(AAudio::All));
  }
  // Exact, on both fields: `All` equals only the `All` of its own kind, so matching by wildcard
  // needs `Covers`. Music 5 (`Menu`) and voice 5 (`v8_Grocery_store`) differ by their kind. An
  // enumerator on one side converts, so `id == ASound::Menu_Play` works, and `!=` follows from
  // this operator.
  friend constexpr bool operator==(AudioId, AudioId) = default;

  // The constructors set `Music`, `Sound` or `Voice`, never `None` or `All`, so no identifier
  // built by them spans several kinds. `AudioPlayer` also reads it to loop music that was not
  // asked to loop.
  AAudio kind;
  // Means something only together with `kind`: 1 is `ABeach` for music and
  // `v1_Welcome_to_the_mall` for a voice, while no sound has that number. For each kind 0 is
  // `None` and 999999 is `All`.
  int eid;
};

/// What is known of each identifier's recordings.
namespace AudioEnums {

/// As the enumeration spells it; the number, for a value without a name.
std::string GetName(AudioId id);
/// The resource paths of its variants; a voice's are in the language that the parents chose.
std::vector<std::string> GetPaths(AudioId id);
// A factor rather than a final loudness: the player multiplies it with those of fades and the
// camera, so 0 silences the player whatever they are and 1 leaves them as they stand.
// `AudioPlayer::Init` reads it once, so a later change of the result does not reach a player that
// already exists.
float GetVolume(AudioId id);

}  // namespace AudioEnums
