/*
 * Makes a P-256 key and a certificate signed with it, and writes the certificate alone as PEM to a
 * file that the destructor removes.
 */
#include "tools/stand_in/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

Certificate::Certificate(const std::string& ipAddress)
    : _key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free),
      _public(X509_new(), X509_free),
      _file(std::filesystem::temp_directory_path() / "mall-stand-in-XXXXXX") {
  constexpr long kDaySeconds = 24 * 60 * 60;
  constexpr long kValidDays = 30;
  constexpr unsigned char kName[] = "Mall stand-in";

  X509_set_version(Public(), X509_VERSION_3);
  // Starts a day back, so that a clock running slightly behind does not find it not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(Public()), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(Public()), kValidDays * kDaySeconds);
  X509_set_pubkey(Public(), Key());
  X509_NAME* name = X509_get_subject_name(Public());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, kName, -1, -1, 0);
  // Issuer and subject are the same, as befits a self-signed certificate.
  X509_set_issuer_name(Public(), name);
  // A client that connects to an IP address looks for it here, not in the common name.
  const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> host(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + ipAddress).c_str()),
      X509_EXTENSION_free);
  X509_add_ext(Public(), host.get(), -1);

  const std::unique_ptr<FILE, decltype(&fclose)> file(fdopen(mkstemp(_file.data()), "w"), fclose);
  // The signature covers the fields, so it comes after all of them are set.
  if (!X509_sign(Public(), Key(), EVP_sha256()) || !file || !PEM_write_X509(file.get(), Public())) {
    throw std::runtime_error("Cannot make a certificate in " + _file);
  }
}

Certificate::~Certificate() { std::remove(_file.c_str()); }
