/*
 * Runs an HTTPS server on a loopback port and answers from a list of rules that can change while
 * it runs. A request goes from httplib's thread to Serve, which has Decide record it and pick a
 * reply, then packs the body and acts out any fault. One mutex guards the rules, the recorded
 * requests and the state that stalled requests wait on. The owner's edits go through Change, which
 * takes that mutex and wakes the waiters.
 */
#include "tools/stand_in/stand_in.h"

#include <fmt/format.h>
#include <httplib.h>
#include <zlib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "tools/stand_in/certificate.h"

namespace {

constexpr const char* kBytesType = "application/octet-stream";

// The first match wins when a name is repeated. An absent field gives nullopt, which differs from
// one that is present but empty.
std::optional<std::string> Find(const std::vector<HttpField>& fields, std::string_view name) {
  const auto found = std::ranges::find(fields, name, &HttpField::name);
  return found == fields.end() ? std::nullopt : std::optional(found->value);
}

/// Read part by part, because httplib's own table of parts forgets their order.
std::vector<HttpField> ReadForm(const httplib::Request& request, const httplib::ContentReader& reader) {
  std::vector<HttpField> form;
  if (!request.is_multipart_form_data()) return form;
  // A part is announced before its bytes, so back() is the one being filled. Its content may come
  // in several chunks, hence the append.
  reader(
      [&](const httplib::MultipartFormData& part) {
        form.push_back({part.name, ""});
        return true;
      },
      [&](const char* bytes, size_t count) {
        form.back().value.append(bytes, count);
        return true;
      });
  return form;
}

/// Takes every event of a batch.
StandIn::Reply AcceptEvents(const StandIn::Request& request) {
  // Counts the marker instead of parsing: [{"U0":1},{"U0":2}] gives {"Result":2}, and a missing
  // field gives 0.
  const std::string batch = request.Field("D").value_or("");
  constexpr std::string_view kEventStart = R"({"U0":)";
  int count = 0;
  for (size_t at = batch.find(kEventStart); at != batch.npos; at = batch.find(kEventStart, at + 1)) ++count;
  return {fmt::format(R"({{"Result":{}}})", count)};
}

}  // namespace

std::string Gzip(std::string_view text) {
  // Added to the window bits, this makes zlib write a gzip header and trailer in place of its own.
  constexpr int kGzipHeader = 16;
  std::string input(text);
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + kGzipHeader, MAX_MEM_LEVEL,
               Z_DEFAULT_STRATEGY);
  // Sized for the worst case, so that one deflate call with Z_FINISH can take all the input. The
  // surplus is cut off afterwards.
  std::string packed(deflateBound(&stream, input.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::optional<std::string> StandIn::Request::Header(std::string_view name) const {
  return Find(headers, name);
}
std::optional<std::string> StandIn::Request::Field(std::string_view name) const { return Find(form, name); }

/// The listening socket, and what its threads share with the stand-in's owner.
class StandIn::Server {
 public:
  explicit Server(const std::string& certifiedHost)
      : certificate(certifiedHost), _https(certificate.Public(), certificate.Key()) {
    _https.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Serve(in, {}, out); });
    _https.Post(".*", [this](const httplib::Request& in, httplib::Response& out,
                             const httplib::ContentReader& reader) { Serve(in, ReadForm(in, reader), out); });
    // An idle connection would hold up the end of every test.
    _https.set_keep_alive_max_count(1);
    _https.set_tcp_nodelay(true);
    port = _https.bind_to_any_port(kHost);
    if (port <= 0) throw std::runtime_error("The stand-in cannot listen on the loopback address");
    // The port is bound before the thread starts, so it is known here and any failure is thrown to
    // the caller. The constructor then waits until the server runs.
    _thread = std::jthread([this] { _https.listen_after_bind(); });
    while (!_https.is_running()) std::this_thread::yield();
  }

  // Stalled requests must be woken first, since they occupy server threads that have to finish. As
  // the last member, _thread is destroyed first, and so joined while the rest still exists.
  ~Server() {
    Change([this] { _ending = true; });
    _https.stop();
  }

  /// Edits the shared state, and has stalling requests look at it again.
  void Change(const std::function<void()>& edit) {
    // The edit runs with the mutex held, so it must not call Change or Requests itself.
    const std::scoped_lock lock(mutex);
    edit();
    _changed.notify_all();
  }

  const Certificate certificate;
  int port = 0;
  std::mutex mutex;
  std::vector<std::pair<std::string, Handler>> rules;
  std::vector<Request> requests;
  // Only ever counts up. A stalled request waits for it to differ from the value it saw.
  int releases = 0;

 private:
  void Serve(const httplib::Request& in, std::vector<HttpField> form, httplib::Response& out) {
    Request request{in.method, in.target, in.path, {}, std::move(form)};
    for (const auto& [name, value] : in.headers) request.headers.push_back({name, value});
    Reply reply = Decide(request);

    // The header must be exactly "gzip"; a list such as "gzip, deflate" leaves the body unpacked.
    if (request.Header("Accept-Encoding") == "gzip" && reply.fault != Fault::NotPacked &&
        !reply.body.empty()) {
      reply.body = Gzip(reply.body);
      out.set_header("Content-Encoding", "gzip");
    }
    out.status = reply.status;
    if (!reply.location.empty()) out.set_header("Location", reply.location);
    if (reply.fault != Fault::CutOff) return out.set_content(reply.body, kBytesType);
    // Announces the full size but sends half, so 100 bytes promised means 50 sent, and returning
    // false then aborts the response. The body is captured by value because the provider runs
    // after Serve has returned.
    out.set_content_provider(reply.body.size(), kBytesType,
                             [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                               sink.write(body.data(), body.size() / 2);
                               return false;
                             });
  }

  Reply Decide(const Request& request) {
    // Handlers run under this lock, so one that calls Answer, Release or Requests would deadlock.
    // Recording comes before any stall, which lets a test see a request that is still waiting.
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const auto rule = std::find_if(rules.rbegin(), rules.rend(), [&](const auto& rule) {
      return request.path.find(rule.first) != std::string::npos;
    });
    const Reply reply = rule == rules.rend() ? Reply{"{}"} : rule->second(request);
    // Waiting gives up the mutex, so other requests and the owner can proceed. If releases is 3 on
    // entry, the reply goes out once it is 4 or the server is ending.
    if (reply.fault == Fault::Stall)
      _changed.wait(lock, [&, before = releases] { return _ending || releases != before; });
    return reply;
  }

  std::condition_variable _changed;
  bool _ending = false;
  httplib::SSLServer _https;
  std::jthread _thread;
};

// These defaults are the oldest rules, so a rule added later for the same path overrides them.
StandIn::StandIn(const std::string& certifiedHost) : _server(std::make_unique<Server>(certifiedHost)) {
  Answer("/api/hs", {R"({"Hash":"stand-in"})"});
  Answer("/api/ETReward", {R"({"I":true})"});
  AnswerWith("/api/events", AcceptEvents);
}

// Defined here because unique_ptr needs the complete Server type to delete it.
StandIn::~StandIn() = default;

std::string StandIn::Address() const { return fmt::format("https://{}:{}", kHost, _server->port); }
const std::string& StandIn::CaFile() const { return _server->certificate.File(); }

std::string StandIn::Config() const {
  return fmt::format(R"(_URL_HANDSHAKES: {0}/hello
_URL_TESSIL: {0}/config
_URL_TESSIL_MIRROR: {0}/mirror
_URL_SESSION: {0}/sessions
_URL_EVENT: {0}/tracker
_URL_CRASH_REPORT: {0}/crashes
_URL_EVENTS: {0}/collectorNN
imageServer: {0}/images/
videoServer: {0}/videos/
accessToken: {1}
caFile: {2}
)",
                     Address(), kAccessToken, CaFile());
}

void StandIn::Answer(std::string pathPart, Reply reply) {
  AnswerWith(std::move(pathPart), [reply](const Request&) { return reply; });
}

void StandIn::AnswerWith(std::string pathPart, Handler handler) {
  // This wakes stalled requests too, but the release count has not moved, so they go back to
  // waiting.
  _server->Change([&] { _server->rules.emplace_back(std::move(pathPart), std::move(handler)); });
}

void StandIn::Release() {
  _server->Change([this] { ++_server->releases; });
}

std::vector<StandIn::Request> StandIn::Requests(std::string_view pathPart) const {
  // Returns copies, so the caller can read them without the lock while new requests arrive. The
  // default empty part matches every path.
  const std::scoped_lock lock(_server->mutex);
  std::vector<Request> found;
  std::ranges::copy_if(_server->requests, std::back_inserter(found), [&](const Request& request) {
    return request.path.find(pathPart) != std::string::npos;
  });
  return found;
}
