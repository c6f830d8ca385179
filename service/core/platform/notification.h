#pragma once

#include <string>

#include "engine/scene/component.h"
#include "service/facade/types.h"

namespace Wubo::SDK::Platforms {

/// The system's service for notifications that show while the game is not running.
class INotification {
 public:
  virtual ~INotification() = default;

  virtual bool IsAuthorization() const = 0;
  /// Calls `onDone` at once, without waiting for anyone's answer.
  virtual void RequestAuthorization(DL_OnDone onDone) = 0;
  virtual void RegisterNotificationChannel(const std::string& id, const std::string& name,
                                           const std::string& description) = 0;
  /// Shows once, `timeInWait` seconds from now. Its identifier is stored.
  virtual void AddNotification(const std::string& title, const std::string& desc, int timeInWait) = 0;
  /// Cancels the one whose identifier is stored.
  virtual void RemoveScheduledNotification() = 0;
};

/// Notifications as systemd user timers that run notify-send. There is nobody to ask for permission: it
/// counts as granted where those programs exist and the user's systemd runs.
class Notification : public Component, public INotification {
 public:
  bool IsAuthorization() const override;
  void RequestAuthorization(DL_OnDone onDone) override { onDone(); }
  void RegisterNotificationChannel(const std::string& id, const std::string& name,
                                   const std::string& description) override;
  void AddNotification(const std::string& title, const std::string& desc, int timeInWait) override;
  void RemoveScheduledNotification() override;

 private:
  std::string m_channelId;
  std::string _channelName;
  std::string _channelDescription;
};

}  // namespace Wubo::SDK::Platforms
