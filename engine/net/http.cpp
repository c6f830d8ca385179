#include "engine/net/http.h"

#include <curl/curl.h>

#include <atomic>
#include <cassert>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/net/address.h"

/// Shared by a transfer and the network thread, which owns `response` until it sets `done`.
struct HttpTransfer::State {
  HttpRequest request;
  HttpResponse response;
  std::atomic<bool> done = false;
  std::atomic<bool> abandoned = false;
};

namespace {

using SharedState = std::shared_ptr<HttpTransfer::State>;

template <class T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr int kIdleWaitMs = 60'000;

/// One request in curl's hands.
class Exchange {
 public:
  Exchange(CURLM* multi, SharedState state) : _multi(multi), _state(std::move(state)) {
    const HttpRequest& request = _state->request;
    Option(CURLOPT_URL, request.url.c_str());
    Option(CURLOPT_PROTOCOLS_STR, kProtocols);
    Option(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Option(CURLOPT_FOLLOWLOCATION, 1L);
    Option(CURLOPT_MAXREDIRS, kMaxRedirects);
    Option(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    Option(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out waits for a name lookup that hangs, and every other exchange with it.
    Option(CURLOPT_QUICK_EXIT, 1L);
    Option(CURLOPT_WRITEFUNCTION, &Receive);
    Option(CURLOPT_WRITEDATA, _state.get());
    if (!request.caFile.empty()) {
      Option(CURLOPT_CAINFO, request.caFile.c_str());
      Option(CURLOPT_CAPATH, nullptr);
    }
    SetHeaders(request);
    SetBody(request);
    curl_multi_add_handle(_multi, _easy.get());
  }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  ~Exchange() { curl_multi_remove_handle(_multi, _easy.get()); }

  bool Owns(const CURL* easy) const { return easy == _easy.get(); }
  bool IsOver() const { return _state->done || _state->abandoned; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
      _state->response = {.error = "The reply is too long"};
    } else if (result != CURLE_OK) {
      _state->response = {.error = curl_easy_strerror(result)};
    } else if (status >= kFirstErrorStatus) {
      _state->response = {.error = "Status " + std::to_string(status)};
    } else {
      _state->response.ok = true;
    }
    _state->done = true;
  }

 private:
  void Option(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

  void SetHeaders(const HttpRequest& request) {
    const auto add = [this](const std::string& line) {
      _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    // In curl's notation "Name:" drops a header of its own, and "Name;" sends an empty one.
    add("Expect:");
    for (const auto& [name, value] : request.headers) add(value.empty() ? name + ";" : name + ": " + value);
    Option(CURLOPT_HTTPHEADER, _headers.get());
  }

  void SetBody(const HttpRequest& request) {
    if (request.method == HttpRequest::Method::PostEmpty) Option(CURLOPT_POSTFIELDS, "");
    if (request.method != HttpRequest::Method::PostMultipart) return;
    _form.reset(curl_mime_init(_easy.get()));
    for (const auto& [name, value] : request.form) {
      curl_mimepart* part = curl_mime_addpart(_form.get());
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, value.data(), value.size());
    }
    Option(CURLOPT_MIMEPOST, _form.get());
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* opaqueState) {
    auto& state = *static_cast<HttpTransfer::State*>(opaqueState);
    if (count > state.request.maxBodyBytes - state.response.body.size()) return CURL_WRITEFUNC_ERROR;
    state.response.body.append(bytes, count);
    return count;
  }

  CURLM* _multi;
  SharedState _state;
  Handle<curl_slist, curl_slist_free_all> _headers;
  Handle<curl_mime, curl_mime_free> _form;
  Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

/// Runs every exchange. Loading certificates and shaking hands take longer than a frame, so curl is not
/// driven from the main thread. A game that asks no server never starts this thread.
class NetworkThread {
 public:
  ~NetworkThread() {
    _thread.request_stop();
    Wake();
  }

  void Add(SharedState state) {
    if (!_multi) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      _multi.reset(curl_multi_init());
      _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(state));
    ++_unfinished;
    Wake();
  }

  void Wake() {
    if (_multi) curl_multi_wakeup(_multi.get());
  }

  void WaitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    _finished.wait_for(lock, limit, [this] { return _unfinished == 0; });
  }

 private:
  void Run(const std::stop_token& stop) {
    std::list<Exchange> exchanges;
    while (!stop.stop_requested()) {
      for (SharedState& state : TakeWaiting()) exchanges.emplace_back(_multi.get(), std::move(state));
      Advance(exchanges);
      CountFinished(exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); }));
      curl_multi_poll(_multi.get(), nullptr, 0, kIdleWaitMs, nullptr);
    }
  }

  void Advance(std::list<Exchange>& exchanges) {
    int ignored = 0;
    curl_multi_perform(_multi.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &ignored)) {
      for (Exchange& exchange : exchanges) {
        if (exchange.Owns(message->easy_handle)) exchange.Finish(message->data.result);
      }
    }
  }

  std::vector<SharedState> TakeWaiting() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_waiting, {});
  }

  void CountFinished(size_t count) {
    const std::scoped_lock lock(_mutex);
    _unfinished -= count;
    _finished.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _finished;
  std::vector<SharedState> _waiting;
  size_t _unfinished = 0;
  Handle<CURLM, curl_multi_cleanup> _multi;
  std::jthread _thread;
};

NetworkThread& Network() {
  static NetworkThread network;
  return network;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : _state(std::make_shared<State>()) {
  _state->request = std::move(request);
  if (IsWebAddress(_state->request.url)) {
    Network().Add(_state);
  } else {
    _state->response.error = "Not a web address";
    _state->done = true;
  }
}

HttpTransfer::~HttpTransfer() {
  if (IsDone()) return;
  _state->abandoned = true;
  Network().Wake();
}

bool HttpTransfer::IsDone() const { return _state->done; }

HttpResponse HttpTransfer::TakeResponse() {
  assert(IsDone());
  return std::move(_state->response);
}

void HttpTransfer::WaitForAll(std::chrono::milliseconds limit) { Network().WaitUntilIdle(limit); }
