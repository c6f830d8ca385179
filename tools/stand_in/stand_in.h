#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.h"

/// Packs text as gzip.
std::string Gzip(std::string_view text);

/// Stands in for all of the maker's servers, over TLS on a free loopback port. It records every request, and
/// answers with an empty record unless it is told otherwise.
class StandIn {
 public:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr const char* kAccessToken = "standinstandinstandinstandintokn";

  /// A request as it arrived.
  struct Request {
    std::string method;
    /// The path and the query.
    std::string target;
    std::string path;
    std::vector<HttpField> headers;
    std::vector<HttpField> form;

    std::optional<std::string> Header(std::string_view name) const;
    std::optional<std::string> Field(std::string_view name) const;
  };

  enum class Fault {
    None,
    /// Says nothing until `Release`, or until the stand-in ends.
    Stall,
    /// Hangs up in the middle of the body.
    CutOff,
    /// Does not pack the body although gzip was asked for.
    NotPacked,
  };

  struct Reply {
    /// Packed if the request asked for gzip and it is not empty.
    std::string body{};
    int status = 200;
    Fault fault = Fault::None;
    /// For a redirect.
    std::string location{};
  };

  /// Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  /// A test may have the certificate made out to the wrong host.
  explicit StandIn(const std::string& certifiedHost = kHost);
  ~StandIn();

  /// "https://127.0.0.1:PORT". Each role has a folder of its own beneath it: see `Config`.
  std::string Address() const;
  const std::string& CaFile() const;
  /// The text of a file for `mall --config` that points the game here.
  std::string Config() const;

  /// From now on, answers so to every request whose path contains `pathPart`. The latest rule wins.
  void Answer(std::string pathPart, Reply reply);
  void AnswerWith(std::string pathPart, Handler handler);
  /// Lets the requests that are stalling now have their replies. One that arrives later stalls in its turn:
  /// a test waits for its request to arrive before it lets it go.
  void Release();

  /// The requests so far whose path contains `pathPart`, oldest first.
  std::vector<Request> Requests(std::string_view pathPart = {}) const;

 private:
  class Server;
  std::unique_ptr<Server> _server;
};
