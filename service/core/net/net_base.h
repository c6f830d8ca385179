#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "service/core/net/net_info.h"

namespace Wubo::SDK::Net {

/// Told whether events are being sent.
using Dl_OnEvents = Callback<bool>;

/// The transport to the maker's servers. Most requests get one try in a routine of their own. Advertisement
/// events and crash reports wait in one queue, whose head is resent until it gets through, and named events
/// leave in batches.
class NetBase : public Component {
 public:
  /// Requests run as routines of `host`, and end with them.
  explicit NetBase(Ref<Component> host) : m_routineHost(host) {}

 protected:
  /// A new form with the fields that every request starts with.
  static Form GetDefaultParams();
  /// Microseconds since the start, at the precision of a float.
  static std::string GetTime();

  /// Sends the request, or queues it. A full queue drops it.
  void Send(NetInfo request);

  /// Starts sending events under that identifier, unless they are being sent already.
  void StartEvents(const std::string& uid);
  /// Keeps an event for the next batch.
  void KeepEvent(const std::string& name, const std::string& subName, const std::string& extra, float value);

  Ref<Component> m_routineHost;

 private:
  RoutineHandle Start(NetInfo request, bool delay = false);
  Routine IESend(NetInfo request, bool delay);
  void SendFinish(NetInfo request, bool status, const std::string& text);
  /// Sends the queue's head, unless that is under way.
  void IsNextOthers(bool delay);

  Routine IEEvents();
  void SendEvents();
  void OnReceiveSendEvents(const std::string& reply, const ReplyExtra& status);

  RoutineHandle m_sessionRoutine;
  /// Oldest first. The head stays here while it is in flight.
  std::deque<NetInfo> ml_netOthers;
  RoutineHandle m_othersRoutine;

  std::string m_uID = "0";
  std::string m_urlRequestEvents;
  /// JSON objects that the collector has not accepted yet, oldest first.
  std::deque<std::string> ml_events;
  RoutineHandle m_eventsRoutine;
  bool m_isSendAndWait = false;
};

}  // namespace Wubo::SDK::Net
