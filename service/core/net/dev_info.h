#pragma once

#include <string>

#include "engine/scene/component.h"
#include "service/facade/types.h"

namespace Wubo::SDK::Ads {

/// What the maker's servers are told about the device and the build.
class IDevInfo {
 public:
  virtual ~IDevInfo() = default;

  virtual std::string PACKAGE_NAME() const = 0;
  /// The EStoreType's number.
  virtual std::string STORE_TYPE() const = 0;
  virtual std::string GENDER() const = 0;
  virtual int YOB() const = 0;
  virtual int CLIENT_TYPE() const = 0;
  virtual std::string CLIENT_ID() const = 0;
  virtual std::string OPERATING_SYSTEM_VERSION() const = 0;
  virtual std::string MAKE() const = 0;
  virtual std::string MODEL() const = 0;
  virtual std::string BUNDLE_CODE() const = 0;
  /// Two capital letters, the servers' own and not always ISO's.
  virtual std::string DEVICE_LANGUAGE() const = 0;
  /// 1 for portrait, 3 for landscape.
  virtual int SCREEN_ORIENTATION() const = 0;
  virtual int SCREEN_HEIGHT() const = 0;
  virtual int SCREEN_WIDTH() const = 0;
};

/// How the device info is completed: `DevInfo::mi_this.As<IDevInfoW>()`.
class IDevInfoW {
 public:
  virtual ~IDevInfoW() = default;

  /// Takes the plug-in's answer to `GetClientID`. An empty id falls back to the last one stored.
  virtual void OnCreate(int clientType, const std::string& clientId,
                        const std::string& operatingSystemVersion, const std::string& bundleCode) = 0;
};

/// The device info of a desktop. Nothing in it names the machine or its user.
class DevInfo : public Component, public IDevInfo, public IDevInfoW {
 public:
  static inline Ref<IDevInfo> mi_this;
  static void Create(std::string packageName, EStoreType storeType);

  DevInfo(std::string packageName, EStoreType storeType);

  void OnCreate(int clientType, const std::string& clientId, const std::string& operatingSystemVersion,
                const std::string& bundleCode) override;

  std::string PACKAGE_NAME() const override { return m_packageName; }
  std::string STORE_TYPE() const override { return m_storeType; }
  std::string GENDER() const override { return "O"; }
  int YOB() const override { return 0; }
  int CLIENT_TYPE() const override { return m_clientType; }
  std::string CLIENT_ID() const override { return m_clientId; }
  std::string OPERATING_SYSTEM_VERSION() const override { return m_operating_system_version; }
  std::string MAKE() const override { return "Desktop"; }
  std::string MODEL() const override { return "Linux"; }
  std::string BUNDLE_CODE() const override { return m_bundle_code; }
  std::string DEVICE_LANGUAGE() const override;
  int SCREEN_ORIENTATION() const override;
  int SCREEN_HEIGHT() const override;
  int SCREEN_WIDTH() const override;

 private:
  std::string m_packageName;
  std::string m_storeType;
  int m_clientType = 0;
  std::string m_clientId;
  std::string m_operating_system_version = "-987";
  std::string m_bundle_code;
};

}  // namespace Wubo::SDK::Ads
