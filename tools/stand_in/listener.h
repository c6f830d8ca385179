#pragma once

#include <memory>
#include <string>

/// A bare socket on the loopback address that takes every connection and keeps the head of each request
/// that arrives: in the clear, or over TLS with a certificate of its own. It answers nothing.
class Listener {
 public:
  enum class Kind { Plain, Tls };

  explicit Listener(Kind kind);
  ~Listener();

  /// "http://127.0.0.1:PORT", or https for TLS.
  std::string Address() const;
  /// The certificate to trust, for TLS.
  const std::string& CaFile() const;

  /// The connections so far, and what came over them, decrypted.
  int Connections() const;
  std::string Received() const;

 private:
  class Socket;
  std::unique_ptr<Socket> _socket;
};
