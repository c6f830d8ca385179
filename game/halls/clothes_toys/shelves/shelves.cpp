#include "game/halls/clothes_toys/shelves/shelves.h"

#include "engine/animation/tween.h"
#include "engine/content/registry.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/tutorial_controller.h"

REGISTER_COMPONENT(ToysShelves_General, Toys_Department, _paralaxController, _cart, _tutorialObject,
                   _panelWidth);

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
  for (const auto& layer : _paralaxController->_layers) {
    layer->OnLayer_ItemGeneration.Subscribe(this, &ToysShelves_General::OnLayer_ItemGeneration);
  }
  _paralaxController->Init();
  ClearThePanel();
  SetTasks(kTaskCount);
}

float ToysShelves_General::PanelEdge() const { return CameraController::CameraSize().x / 2 - _panelWidth; }

void ToysShelves_General::ClearThePanel() {
  // The shelf rests until it is set going, and what rests under the panel could not be seen. Its places there
  // go back to the pool; those that follow come in from beyond the edge, once it moves.
  for (const auto& layer : _paralaxController->_layers) {
    for (const auto& item : std::vector(layer->Items())) {
      const auto point = item.As<ToysShelves_ToyPoint>();
      if (point && point->_toy && point->_toy->GetRect().Max().x > PanelEdge()) layer->RemoveItem(item, true);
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

std::vector<Ref<ToysShelves_Toy>> ToysShelves_General::GetToysAtScreen(int count) const {
  // A list of toys behind the panel could never set the waiting shelf going.
  const float right = PanelEdge();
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
  if (KnowsHowToPlay()) return _paralaxController->SetSpeed(kShelfSpeed);
  TutorialController::instance->Play(kHint, false);
  _cart->Wait();
}

void ToysShelves_General::OnToy_MoveUpdate(Ref<Common_Item> toy) { _cart->Hover(CartUnder(*toy)); }

void ToysShelves_General::OnToy_TouchUp(Ref<Common_Item> toy) {
  _cart->Hover(nullptr);
  toy->SetTouchable(false);
  const bool isWanted = static_cast<bool>(GetTask(false, {toy->GetParam()}));
  const auto cart = CartUnder(*toy);
  if (const auto slot = cart ? cart->GetPointItemMin(isWanted ? kRight : kWrong) : nullptr) {
    slot->SetItem(toy);
    if (isWanted) {
      AudioController::instance->Play(ASound::TShelves_ItemPut);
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
