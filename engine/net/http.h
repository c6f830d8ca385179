#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

/// A header or a form field.
struct HttpField {
  std::string name;
  std::string value;

  bool operator==(const HttpField&) const = default;
};

/// What to ask of a web server. Only https is spoken, also after a redirect, and the server's certificate and
/// host name are always verified.
struct HttpRequest {
  enum class Method {
    Get,
    /// A POST of `form` as multipart/form-data, one text part for each field, in order.
    PostMultipart,
    /// A POST with an empty url-encoded body.
    PostEmpty,
  };

  Method method = Method::Get;
  std::string url{};
  /// A header with an empty value is sent as such.
  std::vector<HttpField> headers{};
  std::vector<HttpField> form{};
  /// For the whole exchange, in real time.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  /// A longer body is a failure.
  size_t maxBodyBytes = 1 << 20;
  /// A PEM file with the authorities to trust in place of the system's.
  std::string caFile{};
  /// A text of `url` that no other host may see: a redirect to another host or port whose address holds it,
  /// plain or escaped, fails instead.
  std::string secret{};
};

/// How an exchange ended.
struct HttpResponse {
  /// The exchange completed with a status below 400.
  bool ok = false;
  /// The bytes as they were sent, never unpacked. Empty unless `ok`.
  std::string body{};
  /// Why it failed. It never quotes the address, which may hold a secret.
  std::string error{};
};

/// One exchange, carried out on the network thread while frames go on. Destroying it abandons the exchange.
/// An address that is empty, or not an https address, fails at once and touches no network.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  bool IsDone() const;
  /// Only once it is done.
  HttpResponse TakeResponse();

  /// Blocks until no transfer is running, or for `limit` at most: for the last report of a game that quits.
  static void WaitForAll(std::chrono::milliseconds limit);

  struct State;

 private:
  std::shared_ptr<State> _state;
};
