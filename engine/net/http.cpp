#include "engine/net/http.h"

#include <atomic>
#include <cassert>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/address.h"
#include "engine/net/network.h"
#include "engine/platform/module.h"

namespace {

std::atomic<Network*> loaded = nullptr;

/// Loaded for the first transfer; null if it does not load, and then every transfer fails.
Network* TheNetwork() {
  static Network* const network = []() -> Network* {
    try {
      Network* opened = nullptr;
      LoadModule<decltype(MallOpenNetwork)>("mall-net.so", "MallOpenNetwork")(opened);
      return opened;
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
      return nullptr;
    }
  }();
  loaded = network;
  return network;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : _state(std::make_shared<State>()) {
  _state->request = std::move(request);
  const bool isHttps = IsAddressOf("https", _state->request.url);
  if (Network* network = isHttps ? TheNetwork() : nullptr) {
    network->Add(_state);
    return;
  }
  _state->response.error = isHttps ? "The network is not available" : "Not an https address";
  _state->done = true;
}

HttpTransfer::~HttpTransfer() {
  if (IsDone()) return;
  _state->abandoned = true;
  TheNetwork()->Wake();
}

bool HttpTransfer::IsDone() const { return _state->done; }

HttpResponse HttpTransfer::TakeResponse() {
  assert(IsDone());
  return std::move(_state->response);
}

void HttpTransfer::WaitForAll(std::chrono::milliseconds limit) {
  if (Network* network = loaded) network->WaitUntilIdle(limit);
}
