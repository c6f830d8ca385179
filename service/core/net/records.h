#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "service/core/ads/ad_types.h"
#include "service/core/net/reply.h"

namespace Wubo::SDK::Ads {
class ARule;
}

/// The servers' JSON replies. A record's fields are named after its keys; a missing key leaves the default.
namespace Wubo::SDK::Net {

/// The handshake's reply.
struct THandsHakes {
  std::string Hash;

  /// Empty if the reply cannot be read.
  static std::string Parse(std::string_view json);
};

/// The limits on rewarded advertisements.
struct TTessil_Reward {
  bool I = false;  ///< Ignore this record.
  int D = 0;       ///< Rewards allowed in a day; below 0, any number.
  int S = 0;       ///< Rewards shown in the last 24 hours.
  int N = 0;       ///< Unix second from which the next may be shown.

  static void Parse(std::string_view json);
  void Apply() const;
};

/// The rate prompt's state.
struct TRate {
  int N = -1;  ///< When the prompt may be shown next.
  int Q = -1;  ///< The question's id.

  static WorldLocal<int> _RATE_APP_TIME_SHOW_NEXT;
  static WorldLocal<int> _QID;

  /// Fits DL_OnReceive.
  static void Parse(std::string_view json, const ReplyExtra& extra = {});
  static bool IsRateShow() { return true; }
  void Apply() const;
};

/// The collector's answer to a batch of events.
struct TEvents {
  int Result = 0;  ///< How many it took.

  /// 0 if the reply cannot be read.
  static int Parse(std::string_view json);
};

/// The picture format of a row of game offers.
enum class EResourceFormat {
  _VIDEO = 0,
  _888_500_MAX = 1,
  _888_500_MEDIUM = 2,
  _288_512_MAX = 3,
  _288_512_MEDIUM = 4,
  _288_512_MIN = 5,
  _Circle_MAX = 6,
  _Circle_MIN = 7,
};

/// The configuration in the reply of "/init".
struct TTessil_Init {
  struct TGlobalSetting {
    std::string P;   ///< Image server.
    std::string RD;  ///< Click domain.
    std::string V;   ///< Video server.
    int SessionPeriod = 0;

    void Apply() const;
  };

  struct TFakeSetting {
    int CR = 0;  ///< Content rating.
    int K = 0;   ///< Kids mode.
    int U = 0;   ///< Update check.

    void Apply() const;
  };

  struct TGameOfferCategory {
    int cat = 0;
    int r = 0;
    std::vector<int> appid;

    /// Nothing for a format that this build does not know.
    std::optional<EResourceFormat> _eResourceFormat() const;
  };

  TGlobalSetting G;
  TFakeSetting C;
  TTessil_Reward R;
  TRate A;
  std::string E;  ///< An error: nothing of the record is applied.
  std::vector<TGameOfferCategory> L;

  /// Reads and applies the reply. False if it cannot be read.
  static bool Parse(std::string_view json);
  void Apply() const;
};

/// The queues of advertisement rules in the replies of "/init" and "/gs".
struct TTessil_Scenario {
  struct TQueueAdUnit {
    struct TRules {
      /// One house ad.
      struct TBlock {
        std::string Y;  ///< Ad id.
        std::string C;  ///< Click path.
        std::string S;  ///< Screen image.
        std::string I;  ///< Icon.
        std::string V;  ///< Video.
        std::string T;  ///< Title.
        std::string D;  ///< Description.
      };

      /// A game's vertical, horizontal and square screenshots.
      struct TRuleGameAllScreenUrl {
        std::string V;
        std::string H;
        std::string S;
      };

      int U = 0;  ///< Rule id.
      int A = 0;  ///< Network.
      int L = 0;  ///< Shows allowed; -1 is any number.
      int V = 0;  ///< Shows made.
      int S = 0;  ///< Seconds on screen.
      std::vector<TBlock> B;

      // The rest describes a game on offer.
      std::string Y;    ///< Ad id: the app id, then "_" and more.
      std::string T;    ///< Title.
      std::string D;    ///< Description.
      std::string I;    ///< Icon.
      std::string C;    ///< Click address.
      int iP = 0;       ///< Paid.
      bool iI = false;  ///< Installed.
      int iC1 = 0;
      int iC2 = 0;
      int iC3 = 0;
      TRuleGameAllScreenUrl iS;
      std::string iV;  ///< Video.
    };

    int A = 0;  ///< Unit type.
    std::vector<TRules> R;

    Ads::EAdUnitType::E UnitType() const { return Ads::EAdUnitType::GetName(A); }
  };

  std::vector<TQueueAdUnit> Q;

  /// The reply's queues of the kinds in use. If it cannot be read, the stored queues, and a crash report
  /// unless `isDefaultScenario` says that those were wanted.
  static std::vector<TQueueAdUnit> ParseScenario(Ads::EAdUnitType::E type, std::string_view json,
                                                 bool isDefaultScenario);
  /// The queue's rules, in order, for the networks that started.
  static std::vector<std::shared_ptr<Ads::ARule>> CreateRulesInScenario(const TQueueAdUnit& queue);
};

}  // namespace Wubo::SDK::Net
