/*
 * Takes connections one at a time on a background thread, runs the server side of a TLS handshake
 * on each and closes it without exchanging application data. One context, made with the server
 * object, serves its handshakes.
 */
#include "game/net/tests/support/TlsTestServer.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace nettest {

namespace {

// A context holding a new P-256 key and a certificate for 127.0.0.1 signed by itself.
SSL_CTX* SelfSignedContext() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  bool made = key && cert && context;
  if (made) {
    // Versions count from zero, so 2 means X.509 v3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    X509_set_issuer_name(cert, name);
    made = X509_sign(cert, key, EVP_sha256()) > 0 && SSL_CTX_use_certificate(context, cert) == 1 &&
           SSL_CTX_use_PrivateKey(context, key) == 1;
  }
  // The context holds its own references, so these are released on success and failure alike.
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!made) {
    SSL_CTX_free(context);
    throw std::runtime_error("TLS test server: no certificate");
  }
  return context;
}

}  // namespace

// The members are declared in the order context, listener, thread, so the thread starts with the
// other two ready.
CTlsTestServer::CTlsTestServer()
    : m_pContext(SelfSignedContext()), m_AcceptThread(&CTlsTestServer::AcceptLoop, this) {}

CTlsTestServer::~CTlsTestServer() {
  // The loop must be woken before the join, and the context must outlive the thread that uses it.
  m_Listener.Wake();
  m_AcceptThread.join();
  SSL_CTX_free(m_pContext);
}

std::string CTlsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(m_Listener.Port()) + path;
}

void CTlsTestServer::AcceptLoop() {
  for (int fd; (fd = m_Listener.Accept()) >= 0;) {
    // One handshake: it ends when the client refuses the certificate.
    const timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* ssl = SSL_new(m_pContext);
    if (ssl && SSL_set_fd(ssl, fd) == 1) {
      SSL_accept(ssl);
    }
    // SSL_free leaves the socket open, since SSL_set_fd does not pass ownership.
    SSL_free(ssl);
    ::close(fd);
  }
}

}  // namespace nettest
