#pragma once

#include <openssl/x509.h>

#include <filesystem>
#include <memory>
#include <string>

/// A self-signed TLS certificate for one IP address, made on the spot. Its key never leaves memory; its
/// public half is in a temporary file for as long as it lives.
class Certificate {
 public:
  explicit Certificate(const std::string& ipAddress);
  Certificate(const Certificate&) = delete;
  Certificate& operator=(const Certificate&) = delete;
  ~Certificate();

  X509* Public() const { return _public.get(); }
  EVP_PKEY* Key() const { return _key.get(); }
  const std::string& File() const { return _file; }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
  std::unique_ptr<X509, decltype(&X509_free)> _public;
  std::string _file;
};
