#pragma once

namespace Wubo::SDK::UI {

/// Something that holds still while a full view covers it.
class IPause {
 public:
  virtual ~IPause() = default;

  virtual void SetPause(bool isPause) = 0;
};

/// The scenario behind a small view: the banner or the offers' bar.
class IPauseScenario : public IPause {
 public:
  /// Tells scenarios apart.
  virtual int GetId() const = 0;
};

}  // namespace Wubo::SDK::UI
