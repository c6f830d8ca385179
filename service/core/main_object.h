#pragma once

#include <string>

#include "engine/scene/component.h"
#include "service/core/ads/ad_types.h"
#include "service/core/build_config.h"

namespace Wubo {

/// The service main object as the core sees it; WuboMain is the whole of it. It holds the live copy of the
/// build's settings, some of which the server overwrites, and its node carries the layer's services, so that
/// they all end with it.
class MainObject : public Component, public MainConfig {
 public:
  /// The one main object, from the moment that its template is instantiated.
  static inline Ref<MainObject> instance;

  MainObject();

  /// Puts a service on the main object and makes it its class's `mi_this`, unless there is one already.
  template <class Service, class... Args>
  static void CreateService(Args&&... args) {
    if (Service::mi_this) return;
    Service::mi_this = instance->GetNode().AddComponent<Service>(std::forward<Args>(args)...);
  }

  /// The build's identity in its store.
  std::string GetPackageName() const;
  /// Whether the build shows advertisements of that kind.
  bool IsUsed(SDK::Ads::EAdUnitType::E type) const;

  /// Takes over what the configuration server decided.
  virtual void SetFakeParams(EContentRating contentRating, bool isKidsMode, bool isCheckAppUpdate) = 0;

 protected:
  /// Makes this the `instance`, unless there is one.
  void onCreated() override;
};

}  // namespace Wubo
