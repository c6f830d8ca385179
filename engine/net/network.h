#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/net/http.h"

/// Shared by a transfer and the network thread, which owns `response` and `redirect` until it sets `done`.
struct HttpTransfer::State {
  HttpRequest request;
  HttpResponse response;
  /// The status of the reply whose head is arriving, and whether its redirect was refused.
  long headStatus = 0;
  bool redirectRefused = false;
  std::atomic<bool> done = false;
  std::atomic<bool> abandoned = false;
};

/// The network thread, which lives in a module of its own: curl brings a score of libraries with it, which
/// would slow every start, and a game that asks no server never loads it.
class Network {
 public:
  virtual ~Network() = default;
  virtual void Add(std::shared_ptr<HttpTransfer::State> state) = 0;
  /// Has the thread look at its transfers again, as for one that is abandoned.
  virtual void Wake() = 0;
  virtual void WaitUntilIdle(std::chrono::milliseconds limit) = 0;
};

/// The module's one export: the network, which lives until the program ends.
extern "C" void MallOpenNetwork(Network*& network);
