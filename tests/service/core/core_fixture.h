#pragma once

#include "service/core/ads/tessil.h"
#include "service/core/ads/thread_timer.h"
#include "service/core/main_object.h"
#include "service/core/net/db_local.h"
#include "service/core/net/dev_info.h"
#include "service/core/net/net_request.h"
#include "tests/support/servers.h"
#include "tests/support/world.h"

/// A main object without views or facade.
class BareMain : public Wubo::MainObject {
 public:
  void SetFakeParams(Wubo::EContentRating contentRating, bool isKidsMode, bool isCheckAppUpdate) override {
    me_contentRating = contentRating;
    m_isKidsMode = isKidsMode;
    m_isCheckAppUpdate = isCheckAppUpdate;
  }
};

/// The service core by itself, talking to a stand-in.
class CoreFixture : public testing::Test {
 protected:
  CoreFixture() {
    UseServers(servers);
    Config().m_GooglePlay_PackageName = "com.example.mall";
  }

  static Wubo::BuildConfig& Config() { return Wubo::BuildConfig::Current(); }
  static Wubo::SDK::Net::INetRequest& Requests() { return *Wubo::SDK::Net::NetRequest::mi_this; }
  static Wubo::SDK::Ads::IdbLocal& Stored() { return *Wubo::SDK::Ads::dbLocal::mi_this; }

  /// Builds the services as the main object does.
  void Start(Wubo::DL_OnDoneOnDone onFirstInit = {}, const std::string& clientId = "client-1") {
    using namespace Wubo::SDK;
    Net::NetInfo::Set_AUTH_TOKEN();
    main = Node::Create("main")->AddComponent<BareMain>();
    Ads::dbLocal::Create();
    Ads::Tessil::Create(onFirstInit);
    Ads::ThreadTimer::CreateAndInit([this] { ++longAbsences; });
    Net::NetRequest::Create(main);
    Ads::DevInfo::Create(main->GetPackageName(), main->me_storeType);
    Ads::DevInfo::mi_this.As<Ads::IDevInfoW>()->OnCreate(2, clientId, "OS 9", "77");
  }

  /// One field of each request so far to that path.
  std::vector<std::string> Sent(std::string_view path, std::string_view field) const {
    std::vector<std::string> values;
    for (const auto& request : servers.Requests(path))
      values.push_back(request.Field(field).value_or("(none)"));
    return values;
  }

  /// Lets the queue run, and returns every crash report so far as "details | report".
  std::vector<std::string> CrashReports() const {
    StepOnline(0.5f);
    std::vector<std::string> reports;
    for (const auto& request : servers.Requests("/report")) {
      reports.push_back(request.Field("Details").value_or("") + " | " + request.Field("Report").value_or(""));
    }
    return reports;
  }

  StandIn servers;
  Ref<BareMain> main;
  int longAbsences = 0;
};
