/*
 * Looks up and starts installed applications by package name. Both entry points pass the name
 * through `CheckPackage` first, so a malformed one is reported and goes no further.
 */
#include "service/views/kit/app_opener.h"

#include "engine/core/log.h"
#include "engine/platform/installed_app.h"
#include "engine/platform/open_address.h"
#include "engine/platform/program.h"
#include "service/core/net/net_request.h"
#include "service/core/platform/platform.h"

namespace Wubo::SDK::UI {
namespace {

using Net::NetRequest;

/// What the collector files every failure to reach another application under.
constexpr char kMethod[] = "not add manifest.queries";

bool CheckPackage(const char* className, const std::string& package) {
  if (IsApplicationId(package)) return true;
  NetRequest::mi_this->CrashError(className, kMethod, "error", "not a package name");
  return false;
}

}  // namespace

bool AppOpener::IsAppInstall(const std::string& package) {
  // The order matters: the lookup runs only for a name that passed the check.
  return CheckPackage("IsAppInstallLocal", package) && FindInstalledApp(package);
}

void AppOpener::AppOpen(const std::string& package) {
  if (!CheckPackage("AppOpener", package)) return;
  Log::Info("UUU: AppOpen: {}", package);
  const auto command = FindInstalledApp(package);
  // A missing game is a warning and leads to the store; one that is found but does not start is
  // only reported as an error.
  if (!command) {
    NetRequest::mi_this->CrashWarn("AppOpenLocal", kMethod, "_package", package);
    OpenAddress(Platforms::Platform::GetPathGooglePlay(package));
  } else if (!StartProgram(*command)) {
    NetRequest::mi_this->CrashError("AppOpener", kMethod, "error", package + " does not start");
  }
}

}  // namespace Wubo::SDK::UI
