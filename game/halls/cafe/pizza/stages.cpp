/*
 * Brings the kitchen's stages on and off and runs the plate and the oven. A stage is switched on
 * by show(), plays its animation and calls the onAnimation hooks, in which the subclasses do their
 * work. The plate ends by being hidden, while the oven runs a chain of callbacks from the ride in,
 * through the baking, to the ride out, and then calls SetComplete without hiding.
 */
#include "game/halls/cafe/pizza/stages.h"

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/hints/hint.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/framework/particle_system_extensions.h"

REGISTER_COMPONENT(KafePizza_Stage, Component, _transform, _objectAnimation);
REGISTER_RECORD(KafePizza_ScrollItem_PartInfo, _name, _stuffing, _sprite);
REGISTER_COMPONENT(KafePizza_ScrollItem_Part, UIPanel_Item, _tutorialPoint, _tutorialObject, _partsInfo);
REGISTER_COMPONENT(KafePizza_StagePlate, KafePizza_Stage, _pizza, _plate, _panel);
REGISTER_COMPONENT(KafePizza_StageOven, KafePizza_Stage, _pizza);

namespace {

constexpr std::string_view kStuffingHint = "KafePizza_Stuffing";

}  // namespace

void KafePizza_Stage::Init() {
  _objectAnimation->Init();
  init();
  _transform->SetActive(false);
}

void KafePizza_Stage::show() {
  _transform->SetActive(true);
  _objectAnimation->Play({this, [this](auto, auto) { onAnimation_ShowStart(); }},
                         {this, [this](auto, auto) { onAnimation_ShowComplete(); }}, "show");
}

// The hook runs before the node is switched off. By default it reports the stage's end, so the
// next stage may already be starting while this one is still active.
void KafePizza_Stage::hide() {
  _objectAnimation->Play({this, [this](auto, auto) { onAnimation_HideStart(); }},
                         {this,
                          [this](auto, auto) {
                            onAnimation_HideComplete();
                            _transform->SetActive(false);
                          }},
                         "hide");
}

// The panel is filled with plain indices, and here the index is exchanged for the stuffing it
// stands for in _partsInfo. From then on a click reads the kind straight from Params(); at()
// rejects an index outside the list.
void KafePizza_ScrollItem_Part::setParams() {
  const auto& info = _partsInfo.at(_params[0]);
  _params = ItemParams(info._stuffing);
  _icoSR->sprite = info._sprite;
}

void KafePizza_ScrollItem_Part::init_item() { _tutorialObject->_transforms.push_back(_tutorialPoint); }

void KafePizza_ScrollItem_Part::updatePos() {
  // Only the height of the point counts, and a point exactly on the window's edge is already out
  // of view.
  const Rect window = _uiScroll->_areaContainer->GetRect();
  const float y = _tutorialPoint->Position().y;
  _tutorialPoint->SetActive(y > window.Bottom() && y < window.Top());
}

void KafePizza_StagePlate::init() {
  _panel->_uiScroll->OnScrollItem_Click.Subscribe(this, &KafePizza_StagePlate::OnScrollItem_Click);
  _panel->Init();
  _pizza->Init();
  const auto prefab = _panel->GetItemPrefab<KafePizza_ScrollItem_Part>();
  std::vector<ItemParams> entries;
  // The entries are just 0 to count - 1, so the prefab's _partsInfo alone decides what is on offer
  // and in which order.
  for (int i = 0; i < prefab->GetStuffingCount(); ++i) entries.emplace_back(i);
  _panel->Fill<KafePizza_ScrollItem_Part>(entries);
  _panel->SetTouchable(true);
}

void KafePizza_StagePlate::onAnimation_ShowComplete() {
  _panel->Show({this, [](auto, auto) { AudioController::instance->Play(ASound::Common_Itemspanel_Show); }},
               {this, [](auto, auto) { TutorialController::instance->Play(kStuffingHint, false); }});
}

void KafePizza_StagePlate::OnScrollItem_Click(Ref<UIScroll>, Ref<UIScroll_Item> item) {
  AudioController::instance->Play(ASound::KPizza_ItemPut);
  TutorialController::instance->Stop(kStuffingHint, true);
  _pizza->Show(item.As<KafePizza_ScrollItem_Part>()->Params().As<PIZZA_STUFFING>());
}

void KafePizza_StagePlate::onAnimation_HideStart() {
  // The pizza and its plate move up to the stage's parent, or they would go off together with the
  // stage's node at the end of hide().
  const auto keeper = _transform->Parent();
  _pizza->_transform->SetParent(keeper);
  _plate->SetParent(keeper);
  _panel->Hide();
  // A child who chose while the panel was coming out has had the hint start only after choosing: it ends
  // here, or it would point on at the panel as the panel goes.
  TutorialController::instance->Stop(kStuffingHint, false);
}

void KafePizza_StagePlate::onDestroyed() { _panel->_uiScroll->OnScrollItem_Click.Unsubscribe(this); }

void KafePizza_StageOven::onAnimation_ShowStart() { AudioController::instance->Play(ASound::KPizza_Stage2); }

void KafePizza_StageOven::onAnimation_ShowComplete() {
  _pizza->OvenIn({this, &KafePizza_StageOven::OnOvenIn_Complete});
}

void KafePizza_StageOven::OnOvenIn_Complete() {
  // The baked look and the particles start together and share one duration; it is the stop of the
  // particles that leads on to the "out" animation.
  _pizza->SetBake(_pizza->_particleSystem->duration);
  ParticleSystemExtensions::Play(_pizza->_particleSystem,
                                 {this, [this](auto) { OnParticleSystem_Stopped(); }});
}

void KafePizza_StageOven::OnParticleSystem_Stopped() {
  _objectAnimation->Play({this, [this](auto, auto) { OnAnimation_OutComplete(); }}, "out");
}

void KafePizza_StageOven::OnAnimation_OutComplete() {
  _pizza->OvenOut({this, [this] { SetComplete(); }});
}
