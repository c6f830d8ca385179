#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/text.h"
#include "engine/net/network.h"

namespace {

using SharedState = std::shared_ptr<HttpTransfer::State>;

template <class T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

constexpr const char* kProtocols = "https";
constexpr long kMaxRedirects = 5;
constexpr long kFirstRedirectStatus = 300;
constexpr long kFirstErrorStatus = 400;
constexpr int kIdleWaitMs = 60'000;

/// An address in curl's reading.
class Url {
 public:
  explicit Url(const std::string& address) { curl_url_set(_url.get(), CURLUPART_URL, address.c_str(), 0); }

  /// Goes where a redirect from here leads; false if it leads nowhere.
  bool Resolve(std::string_view location) {
    return curl_url_set(_url.get(), CURLUPART_URL, std::string(location).c_str(), 0) == CURLUE_OK;
  }

  /// The scheme, host and port, in lower case.
  std::string Origin() const {
    std::string origin = Part(CURLUPART_SCHEME, 0) + "://" + Part(CURLUPART_HOST, 0) + ":" +
                         Part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    std::ranges::transform(origin, origin.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return origin;
  }
  std::string Whole() const { return Part(CURLUPART_URL, 0); }
  std::string Decoded() const {
    return Part(CURLUPART_PATH, CURLU_URLDECODE) + "?" + Part(CURLUPART_QUERY, CURLU_URLDECODE) + "#" +
           Part(CURLUPART_FRAGMENT, CURLU_URLDECODE) + "@" + Part(CURLUPART_USER, CURLU_URLDECODE) + ":" +
           Part(CURLUPART_PASSWORD, CURLU_URLDECODE);
  }

 private:
  std::string Part(CURLUPart part, unsigned int flags) const {
    char* text = nullptr;
    if (curl_url_get(_url.get(), part, &text, flags) != CURLUE_OK) return {};
    std::string copy = text;
    curl_free(text);
    return copy;
  }

  Handle<CURLU, curl_url_cleanup> _url{curl_url()};
};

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
    Option(CURLOPT_HEADERFUNCTION, &ReceiveHead);
    Option(CURLOPT_HEADERDATA, this);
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
    if (_state->redirectRefused) {
      _state->response = {.error = "A redirect to another host would carry a secret"};
    } else if (result == CURLE_WRITE_ERROR) {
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

  /// Sees each line of each reply's head, those of redirects too, before curl follows them.
  static size_t ReceiveHead(char* bytes, size_t /*one*/, size_t count, void* opaqueExchange) {
    auto& exchange = *static_cast<Exchange*>(opaqueExchange);
    HttpTransfer::State& state = *exchange._state;
    const std::string_view line(bytes, count);
    constexpr std::string_view kStatusLine = "HTTP/";
    constexpr std::string_view kLocation = "location:";
    if (line.starts_with(kStatusLine)) {
      const auto space = line.find(' ');
      state.headStatus = space == line.npos ? 0 : std::atol(std::string(line.substr(space + 1)).c_str());
    } else if (state.headStatus >= kFirstRedirectStatus && state.headStatus < kFirstErrorStatus &&
               line.size() > kLocation.size() &&
               EqualsIgnoringCase(line.substr(0, kLocation.size()), kLocation) &&
               !exchange.MayGoTo(Trim(line.substr(kLocation.size())))) {
      state.redirectRefused = true;
      return CURL_WRITEFUNC_ERROR;
    }
    return count;
  }

  /// Whether a redirect to `location`, as the reply gives it, keeps the secret on the first host.
  bool MayGoTo(std::string_view location) const {
    const HttpRequest& request = _state->request;
    if (request.secret.empty()) return true;
    const char* current = nullptr;
    curl_easy_getinfo(_easy.get(), CURLINFO_EFFECTIVE_URL, &current);
    const Url first(request.url);
    Url next(current ? current : request.url);
    if (!next.Resolve(location)) return false;
    return next.Origin() == first.Origin() || (next.Whole().find(request.secret) == std::string::npos &&
                                               next.Decoded().find(request.secret) == std::string::npos);
  }

  CURLM* _multi;
  SharedState _state;
  Handle<curl_slist, curl_slist_free_all> _headers;
  Handle<curl_mime, curl_mime_free> _form;
  Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

/// Runs every exchange. Loading certificates and shaking hands take longer than a frame, so curl is not
/// driven from the main thread. A game that asks no server never starts this thread.
class NetworkThread final : public Network {
 public:
  ~NetworkThread() override {
    _thread.request_stop();
    Wake();
  }

  void Add(SharedState state) override {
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

  void Wake() override {
    if (_multi) curl_multi_wakeup(_multi.get());
  }

  void WaitUntilIdle(std::chrono::milliseconds limit) override {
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

}  // namespace

void MallOpenNetwork(Network*& network) {
  static NetworkThread thread;
  network = &thread;
}
