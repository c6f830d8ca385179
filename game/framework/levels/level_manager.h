#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/levels/interstitial_pacing.h"
#include "game/framework/levels/level_templates.h"
#include "game/framework/levels/level_type.h"

class AudioController;
class CameraController;
class CameraFadeController;
class Common_Characters;
class Common_Complete;
class TouchController;

/// Where a level lies in a bundle.
struct LevelManager_BundlePath {
  std::string _url;   ///< the archive, within the content folder
  std::string _name;  ///< the template, within the archive
};

/// The bundle that serves one level.
struct LevelManager_BundleAsset {
  std::string _str;  ///< a label for people
  LEVEL_TYPE _levelType = LEVEL_TYPE::NONE;
  LevelManager_BundlePath _bundlePath;
};

/// Starts the game scene once the service layer is there, and swaps its levels, with the banner and the
/// interstitials between them.
class LevelManager : public Component {
 public:
  /// Where a level's template is looked for first; the other is the fallback.
  NAMED_MEMBER_ENUM(INSTANTIATE_TYPE, prefab, bundleAssets);

  /// Set once the service layer has answered.
  static inline Ref<LevelManager> instance;

  /// Destroys the current level at once, and creates that one in a later frame. `EXIT` quits. Levels leave
  /// through `GameMainClass::SetLevelNext` and its like, which fade first.
  void LoadLevel(LEVEL_TYPE levelToLoad);
  /// The level that the child came from; `NONE` in the first.
  LEVEL_TYPE LevelPrev() const { return m_level; }

 private:
  void onWired() override;
  void onStarted() override;
  void OnWuboCreate();

  Routine OnLoadLevel(LEVEL_TYPE levelTo);
  /// Creates the level after an interstitial if one is ready, else at once.
  void OfferInterstitial(LEVEL_TYPE levelTo, Ref<GameMainClass> prefab);
  void OnLoadLevelEnd(LEVEL_TYPE levelTo, Ref<GameMainClass> prefab);

  /// Keeps the templates of the level that comes and of the one left, and lets go of those of the levels
  /// before, but for what those two or the rest of the game use: a walk through every level would otherwise
  /// hold every level's nodes and components for as long as it runs. The hall that a department returns to
  /// is not built again; a level visited again after two others is.
  void KeepTemplates(Ref<GameMainClass> prefab);
  Ref<GameMainClass> GetPrefab(LEVEL_TYPE levelToLoad) const;
  /// The level's record, else the first; null if there are none.
  const LevelManager_BundleAsset* GetBundleAsset(LEVEL_TYPE levelToLoad) const;
  /// None if the bundle cannot be read or lacks the template.
  Ref<GameMainClass> OnLoadBundleAsset(LEVEL_TYPE levelToLoad) const;

  LEVEL_TYPE _levelAwake = LEVEL_TYPE::Menu;
  INSTANTIATE_TYPE _defaultInstantiate = INSTANTIATE_TYPE::prefab;
  bool _loadFromAwake = true;
  std::vector<LevelManager_BundleAsset> _bundleAssets;
  LevelTemplates _prefabs;
  Ref<AudioController> mc_audioController;
  Ref<TouchController> mc_touchController;
  Ref<CameraController> mc_cameraController;
  Ref<CameraFadeController> mc_cameraFadeController;
  Ref<Common_Complete> mc_commonComplete;
  Ref<Common_Characters> mc_commonCharacters;

  LEVEL_TYPE m_level = LEVEL_TYPE::NONE;
  InterstitialPacing _pacing;
  static constexpr std::size_t kLevelTemplatesKept = 2;
  /// The templates of the levels shown last, the newest last.
  std::vector<Ref<Node>> _levelTemplates;
};
