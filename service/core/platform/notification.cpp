#include "service/core/platform/notification.h"

#include <fmt/core.h>

#include <limits>
#include <random>

#include "engine/core/text.h"
#include "engine/platform/program.h"
#include "engine/platform/settings.h"
#include "service/core/ads/thread_timer.h"

namespace Wubo::SDK::Platforms {
namespace {

constexpr std::string_view kIdentifierKey = "wuboads_notification";

std::string UnitName(int identifier) { return fmt::format("mall-reminder-{}", identifier); }

/// A new timer never shares the old one's name, so it need not wait for that to be stopped.
int NewIdentifier() {
  std::random_device entropy;
  return std::uniform_int_distribution(1, std::numeric_limits<int>::max())(entropy);
}

/// systemd would put environment variables in place of "$NAME".
std::string Verbatim(const std::string& argument) { return Replace(argument, "$", "$$"); }

bool UserSystemdRuns() {
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtimeFolder && exists(std::filesystem::path(runtimeFolder) / "systemd/private", error);
}

}  // namespace

bool Notification::IsAuthorization() const {
  return UserSystemdRuns() && FindProgram("systemd-run") && FindProgram("systemctl") &&
         FindProgram("notify-send");
}

void Notification::RegisterNotificationChannel(const std::string& id, const std::string& name,
                                               const std::string& description) {
  m_channelId = id;
  _channelName = name;
  _channelDescription = description;
}

void Notification::AddNotification(const std::string& title, const std::string& desc, int timeInWait) {
  const int identifier = NewIdentifier();
  // By the calendar, because a timer that counts seconds stands still while the machine sleeps.
  const std::int64_t fireTime = std::int64_t{Ads::ThreadTimer::GetUnixTimeStampSeconds()} + timeInWait;
  const bool started =
      StartProgram({"systemd-run", "--user", "--quiet", "--collect", "--unit=" + UnitName(identifier),
                    "--description=" + _channelDescription, fmt::format("--on-calendar=@{}", fireTime), "--",
                    "notify-send", "--urgency=normal", "--app-name=" + Verbatim(_channelName),
                    "--category=" + Verbatim(m_channelId), "--", Verbatim(title), Verbatim(desc)});
  if (started) Settings::SetInt(kIdentifierKey, identifier);
}

void Notification::RemoveScheduledNotification() {
  if (!Settings::HasKey(kIdentifierKey)) return;
  StartProgram(
      {"systemctl", "--user", "--quiet", "stop", UnitName(Settings::GetInt(kIdentifierKey)) + ".timer"});
  Settings::DeleteKey(kIdentifierKey);
}

}  // namespace Wubo::SDK::Platforms
