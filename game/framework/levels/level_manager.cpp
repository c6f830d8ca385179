/*
 * Waits for the service layer, then readies the game's controllers and loads the first level. A
 * change of level starts in `LoadLevel`, which destroys the level left; the routine `OnLoadLevel`
 * finds the next template, lets a frame pass and asks the pacing about an interstitial;
 * `OnLoadLevelEnd` creates the level, at once or when the interstitial is done. `m_level` carries
 * the level left through these steps.
 */
#include "game/framework/levels/level_manager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/content/bundle.h"
#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "game/framework/audio/audio_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/camera/camera_fade_controller.h"
#include "game/framework/celebration/celebration.h"
#include "game/framework/characters/characters.h"
#include "game/framework/levels/game_main_class.h"
#include "game/framework/levels/service_views.h"
#include "game/framework/touch/touch_controller.h"
#include "service/facade/facade.h"
#include "service/facade/fader.h"
#include "service/facade/preloader.h"

using Wubo::IWuboAds;
using Wubo::IWuboMain;

REGISTER_RECORD(LevelManager_BundlePath, _url, _name);
REGISTER_RECORD(LevelManager_BundleAsset, _str, _levelType, _bundlePath);
REGISTER_COMPONENT(LevelManager, Component, _levelAwake, _defaultInstantiate, _loadFromAwake, _bundleAssets,
                   _prefabs, mc_audioController, mc_touchController, mc_cameraController,
                   mc_cameraFadeController, mc_commonComplete, mc_commonCharacters);

void LevelManager::onWired() {
  DefaultToDescendants(mc_audioController, mc_touchController, mc_cameraController, mc_cameraFadeController,
                       mc_commonComplete, mc_commonCharacters);
}

void LevelManager::onStarted() {
  _pacing.CheckDateTime();
  Wubo::WuboPreloader::IsWubo({this, &LevelManager::OnWuboCreate}, "");
}

void LevelManager::OnWuboCreate() {
  Wubo::SDK::UI::IFader::mi_this->StartingFrom50({});
  instance = this;
  // Without `_loadFromAwake` the manager can be reached through `instance`, but it neither readies
  // the controllers nor loads a level by itself.
  if (!_loadFromAwake) return;

  mc_cameraController->Init();
  mc_cameraFadeController->Init();
  mc_commonComplete->Init();
  mc_commonCharacters->Init();
  mc_audioController->Init();
  mc_touchController->Init();
  LoadLevel(_levelAwake);
}

void LevelManager::LoadLevel(LEVEL_TYPE levelToLoad) {
  if (levelToLoad == LEVEL_TYPE::EXIT) return Application::Quit();
  if (const auto current = GameMainClass::instance) {
    // Read before the node is destroyed, since the routine needs it for the banner and the pacing.
    // In the first load there is no current level, and it stays `NONE`.
    m_level = current->_levelCur;
    current->GetNode().Destroy();
  }
  // A level's templates are built once, and kept; the files that they were built from are parsed again only
  // if a template not built yet asks for them.
  Content::LetGoOfDocuments();
  StartRoutine(OnLoadLevel(levelToLoad));
}

Routine LevelManager::OnLoadLevel(LEVEL_TYPE levelTo) {
  Ref<GameMainClass> prefab;
  Guarded(Id(), [&] { prefab = GetPrefab(levelTo); });
  if (!prefab) {
    Log::Error("There is no template for the level {}", NameOf(levelTo));
    Application::Quit(EXIT_FAILURE);
    co_return;
  }
  // The level that was left goes at the end of this frame.
  co_await NextFrame();
  // Comes after the wait, so that the level left is gone before its template may be let go.
  KeepTemplates(prefab);

  // Only these two ways switch the banner here: it comes on from the start menu to the mall map,
  // and goes off on the way back.
  if (m_level == LEVEL_TYPE::Menu && levelTo == LEVEL_TYPE::Map) IWuboAds::mi_ads->BannerShow();
  if (m_level == LEVEL_TYPE::Map && levelTo == LEVEL_TYPE::Menu) IWuboAds::mi_ads->BannerHide();

  // The pacing has to hear of every change, even one that can bring no offer, because it sets its
  // time marks in this call.
  if (_pacing.OnLevelChange(m_level, levelTo)) {
    OfferInterstitial(levelTo, prefab);
  } else {
    OnLoadLevelEnd(levelTo, prefab);
  }
}

void LevelManager::OfferInterstitial(LEVEL_TYPE levelTo, Ref<GameMainClass> prefab) {
  // With no interstitial ready the level must still be created, or the game would stay without
  // one.
  if (IWuboAds::mi_ads->IsInterstitialReady() != Wubo::EAdUnitStatus::_READY)
    return OnLoadLevelEnd(levelTo, prefab);

  const auto showInterstitial = [](Wubo::DL_OnDone goOn) {
    IWuboAds::mi_ads->InterstitialShow({}, {}, goOn);
  };
  // Runs when the service layer is done. The level is created only here on this path, so the game
  // has no level while the interstitial shows. The banner hidden below comes back after it.
  const auto finish = [this, levelTo, prefab] {
    OnLoadLevelEnd(levelTo, prefab);
    IWuboAds::mi_ads->BannerShow();
  };
  IWuboAds::mi_ads->BannerHide();
  IWuboMain::mi_this->ShowLoading(&ServiceViews::SetWuboViewOn, &ServiceViews::SetWuboViewOff,
                                  showInterstitial, {this, finish});
}

void LevelManager::OnLoadLevelEnd(LEVEL_TYPE levelTo, Ref<GameMainClass> prefab) {
  // One line a level tells where the game has been, and lets a test that plays it in a window follow.
  Log::Info("level {}", NameOf(levelTo));
  // Created inactive, so that the level already stands at the origin when it becomes active.
  const Ref<Node> level = Instantiate(prefab->GetNode(), {.parent = &GetNode(), .active = false});
  level->SetPosition(Vec3{});
  level->SetActive(true);
  if (levelTo == LEVEL_TYPE::Menu) ServiceViews::GameOfferShow();
}

void LevelManager::KeepTemplates(Ref<GameMainClass> prefab) {
  const Ref<Node> level = &prefab->GetNode();
  // A template already in the list moves to its end and is not held twice. From Map to Map_Food to
  // Food_Milk, the third drops Map; going back to Map_Food then only reorders the two, and nothing
  // is let go.
  std::erase(_levelTemplates, level);
  _levelTemplates.push_back(level);
  if (_levelTemplates.size() <= kLevelTemplatesKept) return;
  const Ref<Node> oldest = _levelTemplates.front();
  // Taken out before the call, because the list passed to it names the templates whose parts must
  // stay.
  _levelTemplates.erase(_levelTemplates.begin());
  Templates::LetGo(oldest, _levelTemplates);
}

// Both sources fall back to their own first entry for a level they do not list. So with `prefab`
// as the default, the bundles are asked only if `_prefabs` is empty.
Ref<GameMainClass> LevelManager::GetPrefab(LEVEL_TYPE levelToLoad) const {
  const bool bundleFirst = _defaultInstantiate == INSTANTIATE_TYPE::bundleAssets;
  if (const auto prefab = bundleFirst ? OnLoadBundleAsset(levelToLoad) : _prefabs.Find(levelToLoad))
    return prefab;
  return bundleFirst ? _prefabs.Find(levelToLoad) : OnLoadBundleAsset(levelToLoad);
}

// The pointer leads into `_bundleAssets`, and holds only as long as that list is not changed.
const LevelManager_BundleAsset* LevelManager::GetBundleAsset(LEVEL_TYPE levelToLoad) const {
  if (_bundleAssets.empty()) return nullptr;
  const auto record = std::ranges::find(_bundleAssets, levelToLoad, &LevelManager_BundleAsset::_levelType);
  return record == _bundleAssets.end() ? &_bundleAssets.front() : &*record;
}

Ref<GameMainClass> LevelManager::OnLoadBundleAsset(LEVEL_TYPE levelToLoad) const {
  const LevelManager_BundleAsset* record = GetBundleAsset(levelToLoad);
  // A record without an archive or a template name counts as no bundle, which sends `GetPrefab` on
  // to its other source.
  if (!record || record->_bundlePath._url.empty() || record->_bundlePath._name.empty()) return {};
  const Ref<Node> root = LoadFromBundle(record->_bundlePath._url, record->_bundlePath._name);
  return root ? root->GetComponent<GameMainClass>() : nullptr;
}
