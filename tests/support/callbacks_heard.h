#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "service/facade/types.h"

namespace Wubo {

/// Callbacks for the service layer that write down in `heard` that they were called, and with what.
struct CallbacksHeard {
  DL_OnDone Note(std::string name) {
    return [this, name] { heard.push_back(name); };
  }
  DL_OnInterstitialClosed NoteStatus() {
    return
        [this](EAdUnitStatus status) { heard.push_back(fmt::format("status {}", static_cast<int>(status))); };
  }
  DL_OnRewardFinished NoteReward() {
    return [this](bool earned, std::string key, std::string value) {
      heard.push_back(fmt::format("{} {} {}", earned, key, value));
    };
  }

  std::vector<std::string> heard;
};

}  // namespace Wubo
