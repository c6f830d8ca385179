#pragma once

#include <string>

#include "service/core/platform/notification.h"

namespace Wubo {

/// How a game sets a reminder of its own in place of the default one.
class IWuboNotification {
 public:
  virtual ~IWuboNotification() = default;

  virtual void AddNotification(int timeInWait, std::string title, std::string desc) = 0;
};

/// Keeps one reminder to play pending. Every start replaces it, so it shows only after a day without one.
class WuboNotification : public Component, public IWuboNotification {
 public:
  static inline Ref<IWuboNotification> mi_this;

  void Init(bool isAddDefault);
  void AddNotification(int timeInWait, std::string title, std::string desc) override;

 private:
  /// Without permission, a reminder that is pending stays.
  void AddNotification();

  Ref<SDK::Platforms::INotification> mi_notification;
  int m_timeInWait = 0;  ///< Seconds.
  std::string m_notificationTitle;
  std::string m_notificationDescription;
};

}  // namespace Wubo
