/*
 * Runs a round in which toys are dragged from a scrolling shelf into a trolley. Setup measures the
 * stage between the columns, fills the resting shelf up to its edge and draws the list from toys
 * in view. Handlers are hung on a toy when its place is generated; they lead from release through
 * landing to the ticked task, and the last tick closes the round. Whether the hint has been learnt
 * decides if the shelf starts with the trolley's arrival or with the first wanted toy.
 */
#include "game/halls/clothes_toys/shelves/shelves.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(ToysShelves_General, Toys_Department, _paralaxController, _cart, _tutorialObject, _stage,
                   _posts);

namespace {

constexpr std::string_view kHint = "ToysShelves_Play";
constexpr float kShelfSpeed = 1;
constexpr float kSpeedUpSeconds = 1;

bool KnowsHowToPlay() { return TutorialFinger_Settings::GetSettingsComplete(kHint); }

Ref<Common_PointsController> CartUnder(const Common_Item& toy) {
  return Common_Item::FindPointsController<Common_PointsController>(toy.GetRect().Center());
}

}  // namespace

void ToysShelves_General::init_supermarket() {
  _cart->Init();
  _cart->Show({}, {this, &ToysShelves_General::OnCart_ShowComplete});
  // Subscribed before the controller's Init(), so that places generated there get their handlers
  // too.
  for (const auto& layer : _paralaxController->_layers) {
    layer->OnLayer_ItemGeneration.Subscribe(this, &ToysShelves_General::OnLayer_ItemGeneration);
  }
  // StageEdge() rests on this, and both StockTheShelves() and SetTasks() use that edge.
  StandThePosts();
  _paralaxController->Init();
  StockTheShelves();
  SetTasks(kTaskCount);
}

// Takes x = 0 as the middle of the view. With a view 10 wide and columns 2 and 1 wide, the columns
// stand at -4 and 4.5, and the stage runs from -3 to 4: centre 0.5, width 7.
void ToysShelves_General::StandThePosts() {
  const Vec2 view = CameraController::CameraSize();
  const float leftWidth = _posts.front()->Bounds().width;
  const float rightWidth = _posts.back()->Bounds().width;
  const auto standAt = [](SpriteRenderer& post, float x) {
    const Vec3 at = post.Position();
    post.GetNode().SetPosition({x, at.y, at.z});
  };
  standAt(*_posts.front(), (leftWidth - view.x) / 2);
  standAt(*_posts.back(), (view.x - rightWidth) / 2);

  const float left = leftWidth - view.x / 2;
  const float right = view.x / 2 - rightWidth;
  const Vec3 at = _stage->Position();
  _stage->GetNode().SetPosition({(left + right) / 2, at.y, at.z});
  _stage->GetPlugin<ObjectSize_Box>()->_boxSize = {right - left, view.y};
  _stage->Calc();
}

float ToysShelves_General::StageEdge() const { return _stage->GetRect().Right(); }

void ToysShelves_General::StockTheShelves() {
  // The shelf rests until it is set going, and a toy that rests half behind the column is one that the child
  // cannot make out. Its place and those after it go back to the pool, and the toys that are left are spread
  // out to fill the shelf up to the column; once it moves, the next come out from behind the column.
  for (const auto& layer : _paralaxController->_layers) {
    std::vector<Ref<ToysShelves_ToyPoint>> kept;
    // Walks a copy, because RemoveItem() takes places out of the layer while the loop runs.
    for (const auto& item : std::vector(layer->Items())) {
      const auto point = item.As<ToysShelves_ToyPoint>();
      if (!point || !point->_toy) continue;
      if (point->_toy->GetRect().Right() > StageEdge()) {
        layer->RemoveItem(item, true);
      } else {
        kept.push_back(point);
      }
    }
    // The slack is measured from kept.back(), which needs at least one place.
    if (kept.empty()) continue;
    std::ranges::sort(kept, {}, [](const auto& point) { return point->Position().x; });
    const float slack = StageEdge() - kept.back()->_toy->GetRect().Right();
    const auto count = static_cast<float>(kept.size());
    // Each place moves by its share of the slack: three places with 0.6 to spare move by 0, 0.2
    // and 0.4. The order stays, and the last toy ends 0.2 short of the column.
    for (std::size_t i = 0; i < kept.size(); ++i) {
      Node& place = kept[i]->GetNode();
      place.SetPosition(place.Position() + Vec3{slack * static_cast<float>(i) / count, 0, 0});
    }
  }
}

void ToysShelves_General::OnLayer_ItemGeneration(Ref<ParalaxLayer>, Ref<ParalaxItem> item) {
  const auto point = item.As<ToysShelves_ToyPoint>();
  if (!point) return;
  point->_toy->OnItem_TouchUp = {this, &ToysShelves_General::OnToy_TouchUp};
  point->_toy->OnItem_MoveUpdate = {this, &ToysShelves_General::OnToy_MoveUpdate};
  point->_toy->OnItem_PointComplete = {this, &ToysShelves_General::OnToy_PointComplete};
}

std::vector<Ref<ToysShelves_Toy>> ToysShelves_General::Toys() const {
  std::vector<Ref<ToysShelves_Toy>> toys;
  for (const auto& item : _paralaxController->GetItems()) {
    if (const auto point = item.As<ToysShelves_ToyPoint>(); point && point->_toy) toys.push_back(point->_toy);
  }
  return toys;
}

// Shuffles first, so that the toy taken for each id is a random one. Toys of ids 4, 4 and 7 with a
// count of 3 give only two, so the list may be shorter than asked but names no id twice.
std::vector<Ref<ToysShelves_Toy>> ToysShelves_General::GetToysAtScreen(int count) const {
  // A list of toys behind the column could never set the waiting shelf going.
  const float right = StageEdge();
  auto candidates = Toys();
  std::erase_if(candidates,
                [right](const auto& toy) { return toy->Position().x < 0 || toy->GetRect().Max().x > right; });
  Random::Shuffle(candidates);

  std::vector<Ref<ToysShelves_Toy>> chosen;
  for (const auto& toy : candidates) {
    const bool isNew = std::ranges::count(chosen, toy->Iid(), &ToysShelves_Toy::Iid) == 0;
    if (isNew && std::ssize(chosen) < count) chosen.push_back(toy);
  }
  return chosen;
}

void ToysShelves_General::SetTasks(int count) {
  std::vector<int> ids;
  for (const auto& toy : GetToysAtScreen(count)) {
    ids.push_back(toy->Iid());
    _tutorialObject->_transforms.push_back(toy->_transform);
  }
  ListToys(ids);
}

void ToysShelves_General::onSceneStart() {
  AudioController::instance->Play(AVoice::v35_Collect_the_toys_from_the_list);
  ShowTasks();
}

void ToysShelves_General::OnCart_ShowComplete() {
  // Also true when a toy went in before the trolley arrived: EndHint() has then recorded the hint
  // as complete, and it is not started late.
  if (KnowsHowToPlay()) return _paralaxController->SetSpeed(kShelfSpeed);
  TutorialController::instance->Play(kHint, false);
  _cart->Wait();
}

void ToysShelves_General::OnToy_MoveUpdate(Ref<Common_Item> toy) { _cart->Hover(CartUnder(*toy)); }

void ToysShelves_General::OnToy_TouchUp(Ref<Common_Item> toy) {
  _cart->Hover(nullptr);
  toy->SetTouchable(false);
  // Only open tasks count, so a toy whose id is already ticked gets a kWrong slot.
  const bool isWanted = static_cast<bool>(GetTask(false, {toy->GetParam()}));
  const auto cart = CartUnder(*toy);
  // Away from the trolley there is no slot, and FlyToPoint() then takes the toy home.
  if (const auto slot = cart ? cart->GetPointItemMin(isWanted ? kRight : kWrong) : nullptr) {
    slot->SetItem(toy);
    if (isWanted) {
      AudioController::instance->Play(ASound::TShelves_ItemPut);
      // Holds for the first wanted toy at most, since EndHint() records the hint; later toys leave
      // the shelf's speed alone.
      if (!KnowsHowToPlay()) EndHint();
    }
  }
  toy->FlyToPoint();
}

void ToysShelves_General::EndHint() {
  TutorialController::instance->Stop(kHint, true);
  // A child may be quicker than the trolley, at whose arrival the hint starts.
  TutorialFinger_Settings::SetSettingsComplete(kHint, true);
  _paralaxController->SetSpeed(kShelfSpeed, kSpeedUpSeconds, 0, EaseType::easeInSine);
  _cart->Walk();
}

void ToysShelves_General::OnToy_PointComplete(Ref<Common_Item> toy) {
  const auto task = GetTask(false, {toy->GetParam()});
  // Two toys of one id may both be let go before the first lands. Both get kRight slots, and the
  // second finds no open task here, which also keeps Close() from running twice.
  if (!task) return;
  task->SetComplete(true, true);
  if (GetTasksCount(false) == 0) Close();
}

void ToysShelves_General::Close() {
  AudioController::instance->Play(AVoice::v5_Well_done);
  BuyToys();
  HideTasks();
  _cart->Stop();
  // The shelf may still be speeding up.
  TweenEngine::Stop(_paralaxController->GetNode());
  _paralaxController->SetSpeed(0);
}
