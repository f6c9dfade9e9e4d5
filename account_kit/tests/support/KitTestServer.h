#pragma once

// A local stand-in of the publisher's services for the kit's tests: one HTTP
// listener on 127.0.0.1 (ephemeral port) serving the account service ("api/"),
// the registration service ("reg"), the configuration service ("cfg") and the
// payment site's page ("pay/pay/toPayModel/", where a visit stands for a
// payment made). It
// checks every signature, keeps keys, accounts, tokens and bindings (the text
// message code is always kTextMessageCode), answers in the services' forms (AES replies
// under the app key or the issued secret key, plain-JSON errors, version and
// configuration replies) and logs every request. The password recovery's
// code is accepted once after it was sent for the account, and answered with
// a pass-validate code of its own, which the password reset must carry; a
// wrong or unsent code is refused with its reason. Tests script failures per
// path.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kittest {

// The code every text message of the service carries.
inline constexpr char kTextMessageCode[] = "123456";

// A reply forced on the next request of a path (status 0: the service's own
// answer, after the delay).
struct SKitReply {
  int status = 200;
  std::string body;
  int delayMs = 0;     // wait before answering
  bool reset = false;  // close the connection without an answer
};

struct SKitRequest {
  std::string path;    // "handshake", "login", …, "quickregisterForApp", "config", "toPayModel"
  std::string target;  // the request target as sent
  bool signatureOk = false;
};

// An account as the service checks it: its password only as salted digests
// (PBKDF2) of the password digests the kit sends, MD5 and, where the account
// was made with one, SHA-1 (an empty check: none), never in clear.
struct SKitAccount {
  std::string id, salt, md5Check, sha1Check, phone, email;
  bool operator==(const SKitAccount&) const = default;
};

// What the service keeps across a restart: the key pairs it issued (public
// key → secret key), its accounts by name, each account's last issued token,
// its count of issued values (so that a restarted service issues no key
// or token twice) and the payment page's visits (the payments made), in order.
struct SKitKept {
  std::map<std::string, std::string> secrets;
  std::map<std::string, SKitAccount> accounts;
  std::map<std::string, std::string> tokens;
  int issued = 0;
  std::vector<std::string> payments;  // the visits' request targets
  bool operator==(const SKitKept&) const = default;
};

struct SKitSettings {
  std::string appKey;
  std::string gameId;
  std::string remark;
  std::string aesIv;
  std::string registerSignKey;
};

class CKitTestServer {
 public:
  // port 0: an ephemeral port. Throws std::runtime_error when the port cannot be had.
  explicit CKitTestServer(SKitSettings settings, uint16_t port = 0);
  ~CKitTestServer();
  CKitTestServer(const CKitTestServer&) = delete;
  CKitTestServer& operator=(const CKitTestServer&) = delete;

  // "http://127.0.0.1:<port>/"
  std::string BaseUrl() const;
  uint16_t Port() const { return m_port; }

  void Script(const std::string& path, SKitReply reply);
  void SetUpdateReply(std::string json);
  void SetConfigReply(std::string json);
  void AddAccount(const std::string& name, const std::string& password,
                  const std::string& phone = "", const std::string& email = "");
  // The keys issued so far expire: signed requests with them get 417.
  void ExpireKeys();
  // The first signed request to the path from now on finds its key expired
  // (417), and only its own: other clients' keys still hold; later requests
  // are answered as usual.
  void ExpireKeysAtFirst(const std::string& path);

  SKitKept Kept() const;
  // What a service kept before: its keys and counts, its accounts (each in
  // place of this one's of the same name), the tokens of the accounts this
  // one then knows and its payments (before this one's).
  void Restore(const SKitKept& kept);
  // Hears what the service keeps whenever a request changed it, before the
  // request is answered (on the request's thread, one at a time).
  void OnKeptChanged(std::function<void(const SKitKept&)> changed);

  std::vector<SKitRequest> Requests() const;
  // The payment page's visits, kept ones first: their request targets.
  std::vector<std::string> Payments() const;
  size_t CountRequests(const std::string& path) const;
  // Waits until at least count requests of the path arrived.
  bool WaitForRequests(const std::string& path, size_t count, int timeoutMs = 5000) const;
  std::string LastPublicKey() const;
  std::string LastSecretKey() const;
  std::string TokenOf(const std::string& name) const;
  std::string PhoneOf(const std::string& name) const;
  std::string EmailOf(const std::string& name) const;
  bool HasAccount(const std::string& name) const;

 private:
  struct SAccount {
    SKitAccount kept;
    std::string token;
    std::string passCode;  // issued with the last accepted text-message code
    bool recoveryCodeSent = false;  // a recovery code was sent and not yet accepted
  };
  struct SAnswer {
    int status = 200;
    std::string body;
  };

  static std::string PathOf(const std::string& target);
  void Serve();
  void Handle(int fd);
  SAnswer Answer(const std::string& target, SKitRequest& logged);
  SAnswer Signed(const std::string& action, const std::string& rest, SKitRequest& logged);
  SAnswer QuickRegister(const std::string& rest, SKitRequest& logged);
  SAnswer Encrypted(const std::string& json, const std::string& key) const;

  SKitSettings m_settings;
  int m_listen = -1;
  uint16_t m_port = 0;
  std::thread m_acceptor;
  std::vector<std::thread> m_connections;
  bool m_stopping = false;

  mutable std::mutex m_mutex;
  mutable std::condition_variable m_arrived;
  std::map<std::string, std::deque<SKitReply>> m_scripts;
  std::map<std::string, std::string> m_secrets;  // public key → secret key
  std::string m_expireAtFirst;  // the path whose next request finds the keys expired
  std::string m_lastPublic, m_lastSecret;
  std::map<std::string, SAccount> m_accounts;
  std::vector<SKitRequest> m_log;
  std::string m_updateReply = "{\"status\":0}";
  std::string m_configReply = "{\"isupdate\":0}";
  int m_issued = 0;
  std::vector<std::string> m_payments;
  std::mutex m_keptMutex;  // one hearing of what is kept at a time
  std::function<void(const SKitKept&)> m_keptChanged;
  SKitKept m_lastKept;
};

}  // namespace kittest
