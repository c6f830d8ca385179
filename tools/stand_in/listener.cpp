/*
 * Takes connections on a loopback port and stores what clients send, up to the end of a request's
 * head. Listener passes its calls to a Socket, which sets up the port and then one background
 * thread that serves connections one after another. Each is closed without a reply. That thread
 * shares the received text with callers under a mutex, and the count of connections as an atomic.
 */
#include "tools/stand_in/listener.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "tools/stand_in/certificate.h"
#include "tools/stand_in/stand_in.h"

namespace {

constexpr int kPollMs = 50;
constexpr std::string_view kHeadEnd = "\r\n\r\n";

}  // namespace

class Listener::Socket {
 public:
  explicit Socket(Kind kind) : _kind(kind) {
    if (kind == Kind::Tls) {
      _certificate.emplace(StandIn::kHost);
      _tls.reset(SSL_CTX_new(TLS_server_method()));
      SSL_CTX_use_certificate(_tls.get(), _certificate->Public());
      SSL_CTX_use_PrivateKey(_tls.get(), _certificate->Key());
    }
    _listening = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one, which getsockname then tells.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(_listening, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listening, 8) != 0)
      throw std::runtime_error("The listener cannot listen on the loopback address");
    getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // Started last, because Run uses the listening socket and the TLS context.
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }

  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  ~Socket() {
    _thread.request_stop();
    // The thread has to be gone before the socket that it polls is closed.
    _thread.join();
    close(_listening);
  }

  const std::string& CaFile() const {
    // Static, so that a reference to it can be returned. Address also takes an empty path to mean
    // plain HTTP.
    static const std::string none;
    return _certificate ? _certificate->File() : none;
  }

  int port = 0;
  std::atomic<int> connections = 0;
  mutable std::mutex mutex;
  std::string received;

 private:
  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      pollfd waiting{.fd = _listening, .events = POLLIN};
      // Runs out after 50 ms, so that a request to stop is noticed even when nobody connects.
      if (poll(&waiting, 1, kPollMs) <= 0) continue;
      const int connection = accept(_listening, nullptr, nullptr);
      if (connection < 0) continue;
      // Counted before the handshake: a client that refuses the certificate shows up as a
      // connection with nothing received.
      ++connections;
      Keep(connection, stop);
      close(connection);
    }
  }

  /// Reads one request's head, and whatever came with it.
  void Keep(int connection, const std::stop_token& stop) {
    std::unique_ptr<SSL, decltype(&SSL_free)> tls(nullptr, SSL_free);
    if (_kind == Kind::Tls) {
      tls.reset(SSL_new(_tls.get()));
      SSL_set_fd(tls.get(), connection);
      if (SSL_accept(tls.get()) != 1) return;
    }
    std::string head;
    char bytes[4096];
    // Searches all that has come so far, so an end mark split between two reads is still found.
    while (!stop.stop_requested() && head.find(kHeadEnd) == std::string::npos) {
      pollfd waiting{.fd = connection, .events = POLLIN};
      // TLS may hold decrypted bytes that were already taken off the socket. Poll does not see
      // those, so they are asked for first.
      if (!(tls && SSL_pending(tls.get()) > 0) && poll(&waiting, 1, kPollMs) <= 0) continue;
      const auto count =
          tls ? SSL_read(tls.get(), bytes, sizeof bytes) : read(connection, bytes, sizeof bytes);
      // Zero means that the client closed and less that reading failed; what came before is kept.
      if (count <= 0) break;
      head.append(bytes, static_cast<size_t>(count));
    }
    // Added in one piece when reading ends, so Received does not show a head that is still
    // arriving.
    const std::scoped_lock lock(mutex);
    received += head;
  }

  Kind _kind;
  std::optional<Certificate> _certificate;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls{nullptr, SSL_CTX_free};
  int _listening = -1;
  std::jthread _thread;
};

Listener::Listener(Kind kind) : _socket(std::make_unique<Socket>(kind)) {}
// Defined here because the unique pointer needs the complete Socket to delete it.
Listener::~Listener() = default;

std::string Listener::Address() const {
  return fmt::format("{}://{}:{}", _socket->CaFile().empty() ? "http" : "https", StandIn::kHost,
                     _socket->port);
}

const std::string& Listener::CaFile() const { return _socket->CaFile(); }
int Listener::Connections() const { return _socket->connections; }

std::string Listener::Received() const {
  const std::scoped_lock lock(_socket->mutex);
  return _socket->received;
}
