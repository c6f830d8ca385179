#pragma once

#include "engine/scene/callback.h"

namespace Wubo::SDK::UI {

using OnFader = Callback<>;

/// The black cover over the whole window. A new fade replaces a running one, whose callback is dropped.
class IFader {
 public:
  /// Null until the view layer exists.
  static inline IFader* mi_this = nullptr;

  virtual ~IFader() = default;

  /// Takes the cover away at once.
  virtual void Set_0() = 0;
  /// Brings the cover back, as dark as it last was.
  virtual void Set_100() = 0;
  /// From clear to black, where it stays.
  virtual void StartingTo50(OnFader onFader50) = 0;
  /// From black to clear.
  virtual void StartingFrom50(OnFader onFader100) = 0;
  /// To black and back.
  virtual void StartingTo100(OnFader onFader50, OnFader onFader100) = 0;
  /// Clears the cover if the last fade left it black, else answers at once.
  virtual void BlackToTransparent(OnFader onFader) = 0;
};

}  // namespace Wubo::SDK::UI
