/*
 * Keeps the visitors that are off stage in a list and moves them between it, the ways and the
 * chairs. Create takes one out at random for an empty way, and OnCharacter_HideComplete puts it
 * back after its walk home. In between, dragging marks the chair beneath, and the drop turns that
 * mark into a seat or a jump back to a way.
 */
#include "game/halls/attractions/wheel/visitors.h"

#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/halls/attractions/wheel/hints.h"

REGISTER_COMPONENT(AttractionsCircle_CharactersController, Common_PointsController, _characters);

namespace {

constexpr int kMostAtTheStart = 4;
constexpr float kShortestGapSeconds = 1;
constexpr float kLongestGapSeconds = 3;
constexpr float kHighlightScale = 1.1f;

}  // namespace

void AttractionsCircle_CharactersController::onWired() {
  Common_PointsController::onWired();
  DefaultToDescendants(_characters);
}

void AttractionsCircle_CharactersController::init() {
  using Self = AttractionsCircle_CharactersController;
  for (const auto& visitor : _characters) {
    visitor->OnItem_MoveUpdate = {this, &Self::OnCharacter_MoveUpdate};
    visitor->OnItem_TouchUp = {this, &Self::OnCharacter_TouchUp};
    visitor->OnCharacter_HideComplete = {this, &Self::OnCharacter_HideComplete};
    visitor->Init();
  }
  // Has to follow the loop above, as Create erases from the list it walks and needs visitors that
  // are ready. With no way empty, a round brings nobody.
  for (int left = Random::Range(1, kMostAtTheStart + 1); left > 0; --left) Create("show");
}

Routine AttractionsCircle_CharactersController::KeepArriving() {
  for (;;) {
    co_await Seconds(Random::Range(kShortestGapSeconds, kLongestGapSeconds));
    Create("hide");
  }
}

void AttractionsCircle_CharactersController::Create(std::string_view animkey) {
  const auto way = GetPointItemMin<AttractionsCircle_CharacterWay>();
  if (way->CountItems() == 0 && !_characters.empty()) GetCharacter()->Create(way, animkey);
}

Ref<AttractionsCircle_Character> AttractionsCircle_CharactersController::GetCharacter() {
  const auto visitor = Random::Pick(_characters);
  std::erase(_characters, visitor);
  visitor->GetNode().SetActive(true);
  return visitor;
}

Ref<AttractionsCircle_CharacterWay> AttractionsCircle_CharactersController::GetWayNearest(Vec2 pos) const {
  const auto rank = [pos](const Ref<Common_Point>& way) {
    // Compared from left to right: side, crowd, distance. For a drop at x = -2, with one visitor
    // at -3 and nobody at -5 or 4, the way at -5 wins.
    return std::tuple(Sign(way->Position().x) != Sign(pos.x), way->CountItems(),
                      std::abs(way->Position().x - pos.x));
  };
  return std::ranges::min(_points, {}, rank).As<AttractionsCircle_CharacterWay>();
}

void AttractionsCircle_CharactersController::SetChair(Ref<AttractionsCircle_CircleChair> chair) {
  // A drag can report the same chair again and again, and each SetScale would restart its tween.
  if (chair == _chair) return;
  if (_chair) _chair->SetScale(1);
  _chair = chair;
  if (_chair) _chair->SetScale(kHighlightScale);
}

void AttractionsCircle_CharactersController::OnCharacter_MoveUpdate(Ref<Common_Item> item) {
  SetChair(Common_Item::FindPointsController<AttractionsCircle_CircleChair>(item->GetRect().Center()));
}

void AttractionsCircle_CharactersController::OnCharacter_TouchUp(Ref<Common_Item> item) {
  const auto visitor = item.As<AttractionsCircle_Character>();
  visitor->SetTouchable(false);
  // Read before the mark is cleared below. No chair and no free point in it both mean a jump back.
  const auto seat = _chair ? _chair->GetPointFree() : nullptr;
  SetChair(nullptr);
  if (!seat) {
    AudioController::instance->Play(ASound::ACircle_CharacterBack);
    visitor->JumpBack(GetWayNearest(visitor->Position()));
    return;
  }

  AudioController::instance->Play(ASound::ACircle_CharacterSit);
  TutorialController::instance->Stop(WheelHints::kSeat, true);
  // The visitor raises its own count only when it has landed, so 0 still means its first seat of
  // this stay.
  if (visitor->RidingCount() == 0) ++_ridingCount;
  // Takes the seat before the jump, for the visitor tells by its point on landing that it is to
  // sit.
  seat->SetItem(visitor);
  visitor->PlayAnim(seat->_transform);
}

void AttractionsCircle_CharactersController::OnCharacter_HideComplete(Ref<Common_Item> item) {
  item->SetTouchable(false);
  // Or its way would count as taken for ever.
  item->ResetPoint();
  item->GetNode().SetActive(false);
  _characters.push_back(item.As<AttractionsCircle_Character>());
}
