/*
 * Plays the kit's web services on a loopback socket, so that tests can drive real requests against
 * it. One thread accepts connections and gives each its own thread, which reads a request, takes a
 * scripted reply or works one out, reports changed state, logs the request and only then replies.
 * Accounts, keys, scripts and the log are shared under m_mutex; m_keptMutex orders the change
 * reports and is taken before m_mutex, never while holding it. Functions that lock m_mutex must
 * not call one another with it held, because it is not recursive.
 */
#include "account_kit/tests/support/KitTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "account_kit/UtilityEncryption.h"

namespace kittest {

namespace {

// Empty parts are kept, so "a//b" gives three parts and an empty text gives one. Callers rely on
// this when they count the fields of an address.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// A pair without "=" is skipped, a repeated name keeps its last value, and only the first "="
// divides, so a value may contain more of them.
std::map<std::string, std::string> Params(const std::string& text) {
  std::map<std::string, std::string> params;
  for (const std::string& pair : Split(text, '&')) {
    const size_t equals = pair.find('=');
    if (equals != std::string::npos) params[pair.substr(0, equals)] = pair.substr(equals + 1);
  }
  return params;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, as an empty one matches at every position.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The message goes in unescaped, so it must hold no quotes or backslashes.
std::string Error(int status, const char* msg) {
  return "{\"status\":" + std::to_string(status) + ",\"msg\":\"" + msg + "\"}";
}

// Only ASCII capitals change; the bytes of UTF-8 characters stay as they are.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Two digits a byte, high half first: 0x5f gives index 5 and then 15, hence "5f".
std::string Hex(const unsigned char* bytes, size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < size; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

// The check of a password digest under the account's salt; empty for no
// digest. Throws when the library fails, as a service that cannot check
// would stop.
std::string PasswordCheck(const std::string& salt, const std::string& digest) {
  if (digest.empty()) return {};
  constexpr int kRounds = 10000;
  // SHA-256 yields 32 bytes, so the stored check is 64 hexadecimal digits long.
  unsigned char check[32];
  if (PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        kRounds, EVP_sha256(), sizeof check, check) != 1)
    throw std::runtime_error("kit service: PBKDF2 failed");
  return Hex(check, sizeof check);
}

bool PasswordMatches(const SKitAccount& account, const std::string& check, const std::string& digest) {
  // An account without a check matches nothing. Lacking this test, an empty digest would give an
  // empty check and equal the missing one.
  return !check.empty() && PasswordCheck(account.salt, digest) == check;
}

// The account's password digests checked under a new salt.
void SetPassword(SKitAccount& account, const std::string& md5, const std::string& sha1) {
  unsigned char salt[16];
  if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("kit service: no random salt");
  // The salt is kept and used as its 32-digit text. It has to be set before the two checks below,
  // which are derived from it.
  account.salt = Hex(salt, sizeof salt);
  account.md5Check = PasswordCheck(account.salt, md5);
  account.sha1Check = PasswordCheck(account.salt, sha1);
}

// An empty sha1 leaves sha1Check empty, which login reads as "no SHA1 to compare".
SKitAccount NewAccount(std::string id, const std::string& md5, const std::string& sha1, std::string phone,
                       std::string email) {
  SKitAccount account;
  account.id = std::move(id);
  account.phone = std::move(phone);
  account.email = std::move(email);
  SetPassword(account, md5, sha1);
  return account;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection closed
    // by the client into an error return; otherwise SIGPIPE would end the whole test process.
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// Port 0 lets the system pick a free port. Throws when the port cannot be bound or listened on.
CKitTestServer::CKitTestServer(SKitSettings settings, uint16_t port) : m_settings(std::move(settings)) {
  m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Allows a fixed port to be bound again while old connections on it are still in TIME_WAIT.
  const int reuse = 1;
  ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(m_listen, 16) != 0) {
    // The reason is copied before close, which may overwrite errno. The socket is closed by hand
    // because the destructor does not run for a constructor that throws.
    const std::string why = std::strerror(errno);
    ::close(m_listen);
    throw std::runtime_error("kit service on port " + std::to_string(port) + ": " + why);
  }
  socklen_t size = sizeof address;
  ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
  // Read back from the socket, since with port 0 the number is known only after bind.
  m_port = ntohs(address.sin_port);
  // Started last, when the socket is listening and the port is known.
  m_acceptor = std::thread([this] { Serve(); });
}

// The order matters: the flag and the shutdown end the accept loop, and joining it guarantees that
// nobody still uses the socket or adds to m_connections. Only then is the socket closed and each
// connection joined, which can take as long as a scripted delay or a slow request.
CKitTestServer::~CKitTestServer() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  ::shutdown(m_listen, SHUT_RDWR);
  m_acceptor.join();
  ::close(m_listen);
  for (std::thread& connection : m_connections) connection.join();
}

std::string CKitTestServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void CKitTestServer::Serve() {
  for (;;) {
    // The wait is cut into 100 ms slices so that m_stopping is looked at even when no client
    // connects.
    pollfd wait{m_listen, POLLIN, 0};
    if (::poll(&wait, 1, 100) < 0) return;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_stopping) return;
    }
    if (!(wait.revents & POLLIN)) continue;
    const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Only the accepting thread appends here, and the destructor walks the list after joining it,
    // so the list needs no lock.
    m_connections.emplace_back([this, fd] { Handle(fd); });
  }
}

// Serves one request and closes the socket on every way out.
void CKitTestServer::Handle(int fd) {
  std::string head;
  char buffer[2048];
  // Reads until the blank line that ends the headers; a request body is not looked at. The size is
  // checked before each read, so head can pass 16384 by less than one buffer.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
    pollfd wait{fd, POLLIN, 0};
    // Five seconds of silence end the reading, and whatever has arrived by then is still
    // interpreted.
    if (::poll(&wait, 1, 5000) <= 0) break;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
  }
  // "GET /api/login/... HTTP/1.1" splits into three parts, with the target second. A line with
  // fewer than two parts gives an empty target and so a 404.
  const std::vector<std::string> line = Split(head.substr(0, head.find("\r\n")), ' ');
  SKitRequest logged;
  logged.target = line.size() >= 2 ? line[1] : "";
  logged.path = PathOf(logged.target);
  SKitReply script;
  bool scripted = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replies are used up in the order they were scripted, one for each request to that path.
    // Targets of no known service share the empty path, so a script under "" serves them.
    auto queue = m_scripts.find(logged.path);
    if (queue != m_scripts.end() && !queue->second.empty()) {
      script = queue->second.front();
      queue->second.pop_front();
      // A script with status 0 replaces no answer: the service still does its work, and the script
      // only adds its delay or reset.
      scripted = true;
    }
  }
  // A scripted reply stands in for the service: its state stays as it was.
  SAnswer answer = scripted && script.status != 0 ? SAnswer{script.status, script.body}
                                                  : Answer(logged.target, logged);
  {
    // Held through the callback so that reports arrive one at a time and in order. m_mutex must be
    // free here, because Kept() locks it. The callback may not call OnKeptChanged or Restore,
    // which would wait for this same mutex.
    std::lock_guard<std::mutex> keep(m_keptMutex);
    if (m_keptChanged) {
      SKitKept now = Kept();
      // Requests that leave the state alone are not reported.
      if (!(now == m_lastKept)) {
        m_lastKept = now;
        m_keptChanged(m_lastKept);
      }
    }
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Logged before the reply goes out, so a test that has received its reply finds the request in
    // the log.
    m_log.push_back(logged);
  }
  m_arrived.notify_all();
  if (scripted) {
    // The delay comes after the logging, so WaitForRequests can return while the client is still
    // waiting for its reply.
    std::this_thread::sleep_for(std::chrono::milliseconds(script.delayMs));
    if (script.reset) {
      // Lingering for zero seconds makes close send a reset instead of an orderly end, so the
      // client sees a broken connection.
      linger abortive{1, 0};
      ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
      ::close(fd);
      return;
    }
  }
  // Content-Length counts bytes, as size() does for UTF-8 text, and the connection serves no
  // second request.
  WriteAll(fd, "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nContent-Length: " +
                   std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                   answer.body);
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

// Gives the name under which a request is scripted, logged and counted: "/api/login/1.0/..." has
// its next slash at 10, so five characters from 5 give "login". An api target without that slash
// has no name.
std::string CKitTestServer::PathOf(const std::string& target) {
  if (target.rfind("/api/", 0) == 0) {
    const size_t slash = target.find('/', 5);
    return slash == std::string::npos ? "" : target.substr(5, slash - 5);
  }
  if (target.rfind("/reg/quickregisterForApp/", 0) == 0) return "quickregisterForApp";
  if (target.rfind("/cfg/phone/iphone/config/", 0) == 0) return "config";
  if (target.rfind("/pay/pay/toPayModel/", 0) == 0) return "toPayModel";
  return "";
}

CKitTestServer::SAnswer CKitTestServer::Answer(const std::string& target, SKitRequest& logged) {
  if (logged.path.empty()) return {404, Error(404, "no such service")};
  // "/reg/quickregisterForApp/" is 25 characters long, so the rest starts at the first field.
  if (logged.path == "quickregisterForApp") return QuickRegister(target.substr(25), logged);
  // The payment site's page: a visit is a payment made (its remark in the logged target).
  if (logged.path == "toPayModel") {
    // Visits to the payment page carry no signature, so they are logged as correct.
    logged.signatureOk = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_payments.push_back(target);
    return {200, "<html><body>paid</body></html>"};
  }
  if (logged.path == "config") {
    logged.signatureOk = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    return {200, m_configReply};
  }
  // Six covers "/api/" and the slash after the name: for login the rest starts at 11, with "1.0".
  return Signed(logged.path, target.substr(6 + logged.path.size()), logged);
}

CKitTestServer::SAnswer CKitTestServer::Encrypted(const std::string& json,
                                                  const std::string& key) const {
  std::string padded = json;
  // AES works on blocks of 16 bytes, so the text is filled with spaces, which JSON allows after
  // its end. {"status":200} has 14 characters: (14 + 15) / 16 * 16 is 16, so two are added.
  padded.resize((padded.size() + 15) / 16 * 16, ' ');
  return {200, UtilityEncryption::aesEnctypt(padded, key, m_settings.aesIv)};
}

// Answers in a fixed order: shape of the address, key, signature, planned expiry, and then the
// action. A request that fails one of the first checks therefore changes no account.
CKitTestServer::SAnswer CKitTestServer::Signed(const std::string& action, const std::string& rest,
                                               SKitRequest& logged) {
  // The client signs before it turns spaces into %20, so they are turned back before the signature
  // is worked out.
  const std::vector<std::string> fields = Split(Replace(rest, "%20", " "), '/');
  // The seven fields are version, parameters, game id, public key, time, remark and signature.
  if (fields.size() != 7 || fields[0] != "1.0") return {400, Error(400, "bad address")};
  const std::string& publicKey = fields[3];
  // Held to the end, so that checking a request and changing the state form one step among
  // parallel connections.
  std::lock_guard<std::mutex> lock(m_mutex);
  // A public key of 0 means the request is signed with the application's key, as it must be before
  // a handshake has handed out another.
  const bool withAppKey = publicKey == "0";
  std::string signingKey = m_settings.appKey;
  if (!withAppKey) {
    auto secret = m_secrets.find(publicKey);
    if (secret == m_secrets.end()) return {417, Error(417, "密钥已过期")};
    signingKey = secret->second;
  }
  // Handshake and login sign their values joined as they are; the others the
  // address fields with every "/" removed.
  std::string signText;
  if (action == "handshake" || action == "login") {
    for (size_t i = 0; i < 6; ++i) signText += fields[i];
  } else {
    for (size_t i = 0; i < 6; ++i) signText += Replace(fields[i], "/", "");
  }
  // The SHA1 covers the first six fields followed by the key. The time is compared with no clock;
  // it counts only as part of the signed text.
  logged.signatureOk = fields[2] == m_settings.gameId && fields[5] == m_settings.remark &&
                       UtilityEncryption::sha1(signText + signingKey) == fields[6];
  if (!logged.signatureOk) return {403, Error(403, "签名错误")};
  // Only the asking client's key expires: other clients' keys still hold.
  if (!withAppKey && !m_expireAtFirst.empty() && m_expireAtFirst == action) {
    // Cleared first, so the expiry happens once and the retry after a new handshake goes through.
    m_expireAtFirst.clear();
    m_secrets.erase(publicKey);
    return {417, Error(417, "密钥已过期")};
  }

  auto params = Params(fields[1]);
  // Reading a missing parameter with [] gives an empty string, so the checks below need no
  // separate test for absence.
  const std::string& name = params["name"];
  auto account = m_accounts.find(name);
  const bool known = account != m_accounts.end();
  // The token must not be empty, or a request without one would match an account that has never
  // logged in.
  const bool tokenOk = known && !account->second.token.empty() && params["token"] == account->second.token;
  const std::string ok = "{\"status\":200}";

  if (action == "handshake") {
    // Keys, tokens and recovery codes draw on this one counter. From zero, a handshake gives
    // PK1001, a login then tok101, and the next handshake PK1003.
    ++m_issued;
    m_lastPublic = "PK" + std::to_string(1000 + m_issued);
    m_lastSecret = "Sk" + std::to_string(1000 + m_issued) + "Qw8Er7Ty6Ui5Op4As3Df2Gh1Jk0";
    m_secrets[m_lastPublic] = m_lastSecret;
    // Encrypted with the application's key, since the client learns its own secret only from this
    // reply.
    return Encrypted("{\"status\":200,\"public_key\":\"" + m_lastPublic + "\",\"secret_key\":\"" +
                         m_lastSecret + "\"}",
                     m_settings.appKey);
  }
  if (action == "phoneupdate") return {200, m_updateReply};
  if (action == "validateToken") return Encrypted(ok, m_settings.appKey);
  if (action == "login") {
    // The MD5 must match for every account, the SHA1 only where one is stored: quick registration
    // supplies none.
    if (!known || !PasswordMatches(account->second.kept, account->second.kept.md5Check, params["MD5"]) ||
        (!account->second.kept.sha1Check.empty() &&
         !PasswordMatches(account->second.kept, account->second.kept.sha1Check, params["SHA1"])))
      return {403, Error(403, "用户名或密码错误")};
    // A new login replaces the token, so the one from an earlier login stops working.
    account->second.token = "tok" + std::to_string(100 + m_issued++);
    const SKitAccount& a = account->second.kept;
    return Encrypted("{\"status\":200,\"id\":\"" + a.id + "\",\"name\":\"" + name +
                         "\",\"token\":\"" + account->second.token + "\",\"phone\":\"" + a.phone +
                         "\",\"email\":\"" + a.email + "\"}",
                     signingKey);
  }
  if (action == "phoneregist") {
    // Only type 1 registers with a text message code, and a wrong code is reported before a name
    // already taken.
    if (params["type"] == "1" && params["phonevalidate"] != kTextMessageCode)
      return {402, Error(402, "验证码错误")};
    if (known) return {401, Error(401, "用户名已存在")};
    // The right side is evaluated first, so the id counts the accounts already present: with none
    // it is 2000. The name doubles as the phone for type 1 and as the e-mail address for type 2.
    m_accounts[name].kept = NewAccount(std::to_string(2000 + m_accounts.size()), params["MD5"], params["SHA1"],
                                       params["type"] == "1" ? name : "", params["type"] == "2" ? name : "");
    return Encrypted(ok, signingKey);
  }
  if (action == "phonevalidate") {
    // The recovery's code counts once sent, and only once.
    if (!known || !account->second.recoveryCodeSent || params["validatecode"] != kTextMessageCode)
      return {402, Error(402, "验证码错误")};
    account->second.recoveryCodeSent = false;
    // The text message code is exchanged for this one, which phonenewpassword will ask for.
    account->second.passCode = std::to_string(700000 + m_issued++);
    return Encrypted("{\"status\":200,\"name\":\"" + name + "\",\"phone\":\"" + params["phone"] +
                         "\",\"passValidateCode\":\"" + account->second.passCode + "\"}",
                     signingKey);
  }
  if (action == "phonenewpassword") {
    // The empty case is tested apart, because a missing parameter would otherwise equal a code
    // never issued.
    if (!known || account->second.passCode.empty() || params["passValidateCode"] != account->second.passCode)
      return {402, Error(402, "验证码错误")};
    // Spent before the password changes, so the same code cannot set a second one.
    account->second.passCode.clear();
    SetPassword(account->second.kept, params["MD5"], params["SHA1"]);
    return Encrypted(ok, signingKey);
  }
  if (action == "phonebingdingvalidate" || action == "phonebindingphone" ||
      action == "phonebindingemail" || action == "phonerevisepass") {
    // These four actions need the token of the current login; phonebingdingvalidate does nothing
    // beyond that check.
    if (!tokenOk) return {406, Error(406, "登录已失效")};
    if (action == "phonebindingphone") {
      if (params["validetecode"] != kTextMessageCode) return {402, Error(402, "验证码错误")};
      account->second.kept.phone = params["phone"];
    } else if (action == "phonebindingemail") {
      account->second.kept.email = params["email"];
    } else if (action == "phonerevisepass") {
      if (!PasswordMatches(account->second.kept, account->second.kept.md5Check, params["oldmd5"]))
        return {403, Error(403, "原密码错误")};
      // The new digests get a new salt, so both checks change even if the password is the same.
      SetPassword(account->second.kept, params["newmd5"], params["newsha1"]);
    }
    return Encrypted(ok, signingKey);
  }
  if (action == "phonevalidatecodeforpass") {
    if (!known) return {404, Error(404, "账号不存在")};
    // Opens the way for one phonevalidate, which clears the mark again.
    account->second.recoveryCodeSent = true;
    return Encrypted(ok, signingKey);
  }
  if (action == "phonevalidatecode" || action == "phoneAdvert")
    return Encrypted(ok, signingKey);
  return {404, Error(404, "no such action")};
}

CKitTestServer::SAnswer CKitTestServer::QuickRegister(const std::string& rest,
                                                      SKitRequest& logged) {
  const std::vector<std::string> fields = Split(rest, '/');
  if (fields.size() != 8) return {400, Error(400, "bad address")};
  // The signed text is "@", the seven fields and the registration key. The digest is lowered
  // before comparison because the client sends it in lower case.
  std::string signText = "@";
  for (size_t i = 0; i < 7; ++i) signText += fields[i];
  std::lock_guard<std::mutex> lock(m_mutex);
  logged.signatureOk =
      Lower(UtilityEncryption::md5(signText + m_settings.registerSignKey)) == fields[7];
  if (!logged.signatureOk) return {403, Error(403, "签名错误")};
  if (m_accounts.count(fields[0])) return {301, Error(301, "用户名已存在")};
  // Only an MD5 comes with this registration, so the SHA1 check stays empty, as do phone and
  // e-mail address.
  m_accounts[fields[0]].kept = NewAccount(std::to_string(2000 + m_accounts.size()), fields[1], "", "", "");
  return Encrypted("{\"status\":200}", m_settings.appKey);
}

void CKitTestServer::Script(const std::string& path, SKitReply reply) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The path is a name as PathOf gives it, and replies for one path queue up behind each other.
  m_scripts[path].push_back(std::move(reply));
}

void CKitTestServer::SetUpdateReply(std::string json) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_updateReply = std::move(json);
}

void CKitTestServer::SetConfigReply(std::string json) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_configReply = std::move(json);
}

void CKitTestServer::AddAccount(const std::string& name, const std::string& password,
                                const std::string& phone, const std::string& email) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Ids start from 1000 here and from 2000 for accounts registered by request. For a name already
  // present the stored data is replaced, but its token stays.
  m_accounts[name].kept = NewAccount(std::to_string(1000 + m_accounts.size()), UtilityEncryption::md5(password),
                                     UtilityEncryption::sha1(password), phone, email);
}

// Requests signed with a handed-out key now get 417 until the client shakes hands again; those
// with public key 0 go on working.
void CKitTestServer::ExpireKeys() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_secrets.clear();
}

void CKitTestServer::ExpireKeysAtFirst(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Takes effect at the next correctly signed request for this action that uses a handed-out key;
  // an empty path cancels it.
  m_expireAtFirst = path;
}

// Copies the lasting state under the lock, which the caller must not hold. Recovery codes in
// progress are left out, so they do not survive a restore.
SKitKept CKitTestServer::Kept() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  SKitKept kept{m_secrets, {}, {}, m_issued, m_payments};
  for (const auto& [name, account] : m_accounts) {
    kept.accounts[name] = account.kept;
    if (!account.token.empty()) kept.tokens[name] = account.token;
  }
  return kept;
}

void CKitTestServer::Restore(const SKitKept& kept) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_secrets = kept.secrets;
    m_issued = kept.issued;
    // Kept payments go in front of those made since, which preserves their order in time.
    m_payments.insert(m_payments.begin(), kept.payments.begin(), kept.payments.end());
    for (const auto& [name, account] : kept.accounts) m_accounts[name].kept = account;
    // A token whose account is unknown is dropped rather than creating an account for it.
    for (const auto& [name, token] : kept.tokens) {
      auto account = m_accounts.find(name);
      if (account != m_accounts.end()) account->second.token = token;
    }
  }
  std::lock_guard<std::mutex> keep(m_keptMutex);
  // Taken as the new baseline, so the restored state itself is not reported as a change. The block
  // above has already released m_mutex, which Kept() needs.
  m_lastKept = Kept();
}

void CKitTestServer::OnKeptChanged(std::function<void(const SKitKept&)> changed) {
  std::lock_guard<std::mutex> keep(m_keptMutex);
  m_keptChanged = std::move(changed);
  // The present state is the baseline, so the callback first runs when a later request alters
  // something.
  m_lastKept = Kept();
}

std::vector<SKitRequest> CKitTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_log;
}

std::vector<std::string> CKitTestServer::Payments() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_payments;
}

size_t CKitTestServer::CountRequests(const std::string& path) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  size_t count = 0;
  for (const SKitRequest& request : m_log) count += request.path == path;
  return count;
}

bool CKitTestServer::WaitForRequests(const std::string& path, size_t count, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(m_mutex);
  // Requests logged before the call count too, so count is a total and not a number of new
  // arrivals. The result is false when the time runs out first.
  return m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    size_t seen = 0;
    for (const SKitRequest& request : m_log) seen += request.path == path;
    return seen >= count;
  });
}

std::string CKitTestServer::LastPublicKey() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Expiring the keys does not clear this, so a test can still compare the old key with the next
  // one.
  return m_lastPublic;
}

std::string CKitTestServer::LastSecretKey() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_lastSecret;
}

std::string CKitTestServer::TokenOf(const std::string& name) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_accounts.find(name);
  // An unknown account and one that has not logged in both give an empty string.
  return found == m_accounts.end() ? "" : found->second.token;
}

std::string CKitTestServer::PhoneOf(const std::string& name) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_accounts.find(name);
  return found == m_accounts.end() ? "" : found->second.kept.phone;
}

std::string CKitTestServer::EmailOf(const std::string& name) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_accounts.find(name);
  return found == m_accounts.end() ? "" : found->second.kept.email;
}

bool CKitTestServer::HasAccount(const std::string& name) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Uses count because [] would create the account being asked about.
  return m_accounts.count(name) > 0;
}

}  // namespace kittest
