#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "service/core/platform/client_ad_unit.h"

namespace Wubo::SDK::Ads {

/// A house ad's creative, as its frame reads it. A picture that it lacks is null.
class IOnLoaderAdUnit {
 public:
  virtual ~IOnLoaderAdUnit() = default;

  virtual const std::string& GetTitle() const = 0;
  virtual const std::string& GetDescription() const = 0;
  virtual Sprite GetIcon() const = 0;
  virtual Sprite GetScreen() const = 0;
  /// A banner that is one wide picture.
  virtual Sprite GetScreenOnly() const = 0;
};

/// What a unit wraps for the maker's own networks: it downloads a creative's pictures, and hands itself to
/// the frame that shows them.
class LoaderAdUnit : public Object, public IOnLoaderAdUnit, public Platforms::IClientAdUnit {
 public:
  /// What the names of pictures and of videos are appended to: the build's servers, until others are set.
  static std::string _domenUrlImage();
  static std::string _domenUrlVideo();
  /// An empty text changes nothing.
  static void SetUrlDomins(const std::string& image, const std::string& video);
  /// "promo_96x96.png" for "promo.png". A name without a dot stays as it is.
  static std::string GetUrl(std::string name, std::string_view size);

  explicit LoaderAdUnit(Ref<Platforms::IOnClientAdUnit> unit) : mi_onClientAdUnit(unit) {}
  ~LoaderAdUnit() override { m_loading.Stop(); }

  const std::string& GetTitle() const override { return m_ruleCrossData.m_title; }
  const std::string& GetDescription() const override { return m_ruleCrossData.m_description; }
  Sprite GetIcon() const override { return m_icon; }
  Sprite GetScreen() const override { return m_screen; }
  Sprite GetScreenOnly() const override { return m_screenOnly; }

  void SetGravity(EGravity /*gravity*/) override {}
  void Load(const std::string& /*adUnitId*/) override {}
  void Load(EAdNetworkType::E network, const RuleCrossData& crossData, int ruleId) override;
  void Hide() override {}
  void SetPause(bool /*isPause*/) override {}
  void Destroy() override;

 protected:
  /// Downloads what the creative needs, then calls OnLoadedDone or reports one failure.
  virtual Routine LoadPictures() = 0;
  virtual void OnLoadedDone() { mi_onClientAdUnit->OnLoaded(); }

  Routine LoadIconAndScreen(std::string iconName, std::string screenName);

  const Ref<Platforms::IOnClientAdUnit> mi_onClientAdUnit;
  RuleCrossData m_ruleCrossData;
  Sprite m_icon;
  Sprite m_screen;
  Sprite m_screenOnly;

 private:
  static inline WorldLocal<std::string> m_domenUrlImage;
  static inline WorldLocal<std::string> m_domenUrlVideo;

  RoutineHandle m_loading;
};

/// A house banner: an icon and a screenshot, or else one wide picture. It counts one show for each load.
class LoaderBanner final : public LoaderAdUnit {
 public:
  using LoaderAdUnit::LoaderAdUnit;

  void Show(int time) override;
  void Hide() override;
  void SetPause(bool isPause) override;
  void Destroy() override;

 private:
  Routine LoadPictures() override;
  void OnLoadedDone() override;
  Routine LoadScreenOnly();

  bool m_isFirstShowAfterLoading = false;
};

/// A house interstitial.
class LoaderInterstitial final : public LoaderAdUnit {
 public:
  using LoaderAdUnit::LoaderAdUnit;

  void Show(int time) override;
  void Destroy() override;

 private:
  Routine LoadPictures() override;
};

/// A rewarded house ad. No frame can play one, so its load always ends in a failure and the next rule
/// follows.
class LoaderReward final : public LoaderAdUnit {
 public:
  using LoaderAdUnit::LoaderAdUnit;

  void Show(int /*time*/) override {}

 private:
  Routine LoadPictures() override;
  void OnLoadedDone() override;
};

}  // namespace Wubo::SDK::Ads
