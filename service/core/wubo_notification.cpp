/*
 * Keeps the text and delay of one reminder in fields and hands them to the platform once
 * permission is settled. Init must come first, since it creates the platform component that the
 * other calls use.
 */
#include "service/core/wubo_notification.h"

namespace Wubo {
namespace {

constexpr const char* CHANNEL_ID = "wuboads_channel";
constexpr const char* CHANNEL_NAME = "Wuboads Notification Center";
constexpr const char* CHANNEL_DESCRIPTION = "WuboAds description of the channel";
constexpr int kAlmostADaySeconds = 86340;

}  // namespace

void WuboNotification::Init(bool isAddDefault) {
  if (!mi_this) {
    mi_this = this;
    mi_notification = GetNode().AddComponent<SDK::Platforms::Notification>();
  }
  m_timeInWait = kAlmostADaySeconds;
  m_notificationTitle = "Hello!";
  m_notificationDescription = "It's time to play";
  if (isAddDefault) AddNotification();
}

void WuboNotification::AddNotification(int timeInWait, std::string title, std::string desc) {
  m_timeInWait = timeInWait;
  m_notificationTitle = std::move(title);
  m_notificationDescription = std::move(desc);
  AddNotification();
}

void WuboNotification::AddNotification() {
  // Runs when the permission request is answered and reads the fields at that moment, so a later
  // call's text wins.
  const auto replaceReminder = [this] {
    if (!mi_notification->IsAuthorization()) return;
    mi_notification->RegisterNotificationChannel(CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION);
    // Removal comes first, or it would take the new reminder away too.
    mi_notification->RemoveScheduledNotification();
    mi_notification->AddNotification(m_notificationTitle, m_notificationDescription, m_timeInWait);
  };
  mi_notification->RequestAuthorization({this, replaceReminder});
}

}  // namespace Wubo
