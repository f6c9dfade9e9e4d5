// The request builders of VelnorUtil.
#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "account_kit/UtilityEncryption.h"
#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"
#include "gx/platform/GxLog.h"

namespace {

using Check = bool (*)(const std::string&);
// A value with its rule and the name the refusal reports.
struct SField {
  const char* name;
  // A reference, not a copy: the string must live until checked() returns.
  const std::string& value;
  // A plain function pointer, so a rule can be a static member or a free function such as
  // isIpText, but not a lambda with captures.
  Check rule;
};

VelnorSdkConfig& config() { return VelnorSdkConfig::defaultSdkConfig(); }

// True when every value passes its rule; else one log line names the first
// refused field (never its value).
bool checked(std::initializer_list<SField> fields) {
  for (const SField& field : fields) {
    // Rules run in list order and stop at the first refusal, so a request with several bad values
    // logs only the first.
    if (field.rule(field.value)) continue;
    gx::GxLog("account kit: request not built: refused %s", field.name);
    return false;
  }
  return true;
}

bool identityChecked() {
  // These values come from the configuration and not from the caller. signedUrl checks them for
  // all its builders, which is why those builders put adverInfo into their parameters without a
  // check of their own.
  return checked({{"advertising info", config().adverInfo, VelnorValidateUtil::isAddressValue},
                  {"game id", config().gameId, VelnorValidateUtil::isDigits},
                  {"remark", config().remark, VelnorValidateUtil::isAddressValue}});
}

std::string passwordFields(const char* md5Name, const char* sha1Name, const std::string& password) {
  // The names bring their own separators: "&MD5=" and "&SHA1=" give "&MD5=<digest>&SHA1=<digest>".
  // Only digests enter the address, so the password itself needs no address rule.
  return std::string(md5Name) + UtilityEncryption::md5(password) + sha1Name +
         UtilityEncryption::sha1(password);
}

// The signed address: base, path, then version, parameters, game id, public-key
// field, timestamp, remark and the SHA-1 signature, separated by "/". Handshake
// and login sign their values joined as they are; the other actions sign the
// fields as they stand in the address with every "/" removed.
std::string signedUrl(const char* path, const std::string& params, bool withAppKey,
                      bool joinValues) {
  if (!identityChecked()) return {};
  // With the app key the public field is a plain "0" and the stored handshake keys are not needed.
  // Otherwise the public key goes into the address and the secret key signs it, so both must come
  // from the same handshake.
  const std::string publicField = withAppKey ? "0" : VelnorUtil::getPublicKey();
  const std::string signingKey = withAppKey ? config().appKey : VelnorUtil::getSecretKey();
  if (!checked({{"public key", publicField, VelnorValidateUtil::isAddressValue}})) return {};
  // The order is part of the signature as well as of the address. The timestamp is read once here,
  // so the sent and the signed value are the same.
  const std::string fields[] = {"1.0", params, config().gameId, publicField,
                                std::to_string(VelnorUtil::getTimestamp()), config().remark};
  std::string joined;
  // With parameters "name=ann", game id 12, public key "ab" and remark "0" this gives
  // 1.0/name=ann/12/ab/1700000000000/0.
  for (const std::string& field : fields) joined += (joined.empty() ? "" : "/") + field;
  std::string signText;
  if (joinValues) {
    // Both ways give the same text as long as no field holds a "/" itself; they differ only in
    // whether such a slash is signed.
    for (const std::string& field : fields) signText += field;
  } else {
    for (const char c : joined)
      if (c != '/') signText += c;
  }
  // The path follows the base directly, so accountServiceUrl has to end with "/". The signing key
  // goes into the hash input only and never into the address.
  return config().accountServiceUrl + path + "/" + joined + "/" +
         UtilityEncryption::sha1(signText + signingKey);
}

std::string lowercase(std::string text) {
  // Changes ASCII letters only and does not depend on the locale.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool isIpText(const std::string& text) {
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
  // Fifteen is the length of the longest dotted IPv4 text, 255.255.255.255. This tests characters
  // and length only: an empty text passes, while an IPv6 address fails on its colons.
  return text.size() <= 15;
}

// The host of an http(s) address, or empty.
std::string hostOf(const std::string& url, std::string* scheme) {
  const size_t colon = url.find("://");
  if (colon == std::string::npos) return {};
  *scheme = lowercase(url.substr(0, colon));
  // Skips the three characters of "://".
  const size_t start = colon + 3;
  const size_t end = url.find_first_of("/?#", start);
  // The authority ends at the first "/", "?" or "#", or at the end of the text, so a query that
  // follows the host without a path is not taken for part of it.
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Text before an "@" is user information and could look like the host, so such an address yields
  // no host at all.
  if (authority.find('@') != std::string::npos) return {};
  const size_t port = authority.rfind(':');
  // "Host:8080" becomes "Host". An authority with "]" holds a bracketed IPv6 address, whose own
  // colons could be mistaken for the port's, so it stays whole, port included.
  if (port != std::string::npos && authority.find(']') == std::string::npos) authority.resize(port);
  return lowercase(authority);
}

}  // namespace

std::string VelnorUtil::buildPhoneInitUrl() {
  // The handshake is signed with the app key, so it can be built before any handshake keys are
  // stored.
  return signedUrl("handshake", "adverinfo=" + config().adverInfo, true, true);
}

std::string VelnorUtil::buildPhoneLoginUrl(const std::string& account, const std::string& password) {
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue}})) return {};
  // Needs the handshake keys, unlike buildPhoneInitUrl. The password is not checked because only
  // its digests are sent.
  return signedUrl("login",
                   "name=" + account + passwordFields("&MD5=", "&SHA1=", password) +
                       "&adverinfo=" + config().adverInfo,
                   false, true);
}

std::string VelnorUtil::buildRegisterUrl(int type, const std::string& account,
                                         const std::string& password,
                                         const std::string& phoneValidate) {
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue}})) return {};
  // The code is required for type 1 only. For other types it is neither checked nor sent.
  if (type == 1 && !checked({{"code", phoneValidate, VelnorValidateUtil::isDigits}})) return {};
  std::string params = "name=" + account + passwordFields("&MD5=", "&SHA1=", password) +
                       "&type=" + std::to_string(type);
  if (type == 1) params += "&phonevalidate=" + phoneValidate;
  return signedUrl("phoneregist", params + "&adverinfo=" + config().adverInfo, false, false);
}

std::string VelnorUtil::buildPhoneValidateCodeUrl(const std::string& phone) {
  if (!checked({{"phone", phone, VelnorValidateUtil::isDigits}})) return {};
  // adverInfo is placed here unchecked; signedUrl refuses the whole request if it breaks its rule.
  return signedUrl("phonevalidatecode", "phone=" + phone + "&adverinfo=" + config().adverInfo,
                   false, false);
}

std::string VelnorUtil::buildPhoneValidateCodeForPassUrl(const std::string& account,
                                                         const std::string& phone) {
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"phone", phone, VelnorValidateUtil::isDigits}}))
    return {};
  return signedUrl("phonevalidatecodeforpass",
                   "name=" + account + "&phone=" + phone + "&adverinfo=" + config().adverInfo,
                   false, false);
}

std::string VelnorUtil::buildPhoneValidateUrl(const std::string& account, const std::string& phone,
                                              const std::string& validateCode) {
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"phone", phone, VelnorValidateUtil::isDigits},
                {"code", validateCode, VelnorValidateUtil::isDigits}}))
    return {};
  return signedUrl("phonevalidate",
                   "name=" + account + "&phone=" + phone + "&validatecode=" + validateCode +
                       "&adverinfo=" + config().adverInfo,
                   false, false);
}

std::string VelnorUtil::buildPhoneNewpasswordUrl(const std::string& account,
                                                 const std::string& password,
                                                 const std::string& passValidateCode) {
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"code", passValidateCode, VelnorValidateUtil::isDigits}}))
    return {};
  return signedUrl("phonenewpassword",
                   "name=" + account + passwordFields("&MD5=", "&SHA1=", password) +
                       "&passValidateCode=" + passValidateCode + "&adverinfo=" + config().adverInfo,
                   false, false);
}

std::string VelnorUtil::buildPhoneBingdingValidateUrl(const std::string& account,
                                                      const std::string& phone) {
  // Read once into a local, so the token that is checked is the one that is sent.
  const std::string token = getToken();
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"phone", phone, VelnorValidateUtil::isDigits},
                {"token", token, VelnorValidateUtil::isAddressValue}}))
    return {};
  return signedUrl("phonebingdingvalidate",
                   "name=" + account + "&phone=" + phone + "&adverinfo=" + config().adverInfo +
                       "&token=" + token,
                   false, false);
}

std::string VelnorUtil::buildPhoneBingdingPhoneUrl(const std::string& account,
                                                   const std::string& phone,
                                                   const std::string& validateCode) {
  const std::string token = getToken();
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"phone", phone, VelnorValidateUtil::isDigits},
                {"code", validateCode, VelnorValidateUtil::isDigits},
                {"token", token, VelnorValidateUtil::isAddressValue}}))
    return {};
  // Parameter names are signed along with their values, so changing the spelling of one changes
  // the signature too.
  return signedUrl("phonebindingphone",
                   "name=" + account + "&phone=" + phone + "&validetecode=" + validateCode +
                       "&adverinfo=" + config().adverInfo + "&token=" + token,
                   false, false);
}

std::string VelnorUtil::buildPhoneBingdingEmailUrl(const std::string& account,
                                                   const std::string& email) {
  const std::string token = getToken();
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"e-mail", email, VelnorValidateUtil::isEmailValue},
                {"token", token, VelnorValidateUtil::isAddressValue}}))
    return {};
  return signedUrl("phonebindingemail",
                   "name=" + account + "&email=" + email + "&adverinfo=" + config().adverInfo +
                       "&token=" + token,
                   false, false);
}

std::string VelnorUtil::buildPhoneRevisePassUrl(const std::string& account,
                                                const std::string& oldPass,
                                                const std::string& newPass) {
  const std::string token = getToken();
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"token", token, VelnorValidateUtil::isAddressValue}}))
    return {};
  // Old and new password each contribute two digests under their own names, so neither needs an
  // address check.
  return signedUrl("phonerevisepass",
                   "name=" + account + passwordFields("&oldmd5=", "&oldsha1=", oldPass) +
                       passwordFields("&newmd5=", "&newsha1=", newPass) +
                       "&adverinfo=" + config().adverInfo + "&token=" + token,
                   false, false);
}

std::string VelnorUtil::buildPhoneAdvertUrl(int eventType, bool isFirst) {
  // The device address comes from this install's random identifier, never
  // from the hardware; it is made of hex digits and ":" only (empty when the
  // install has no identifier: the event is still sent).
  const std::string device = getMacAddress();
  const std::string ip = deviceIPAdress();
  // Only the IP text needs a check here: the device address is limited to hex digits and ":", and
  // the time text comes from a fixed format.
  if (!checked({{"IP address", ip, isIpText}})) return {};
  const time_t now = static_cast<time_t>(config().environment->now());
  tm local{};
  // The time is sent in the device's local time zone, while the timestamp added by signedUrl
  // counts from 1970.
  localtime_r(&now, &local);
  char time[32];
  // The text takes 19 characters for a four-digit year, such as 2024-01-02 03:04:05, and fits the
  // buffer with its terminator.
  std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", &local);
  // Two values are mapped on the way: event type 4 is sent as 0, and FIRST_FLAG is "0" for a first
  // event and "1" otherwise.
  std::string url = signedUrl(
      "phoneAdvert",
      "IMEI=0&MAC=" + device + "&IP_ADDRESS=" + ip + "&FIRST_FLAG=" + (isFirst ? "0" : "1") +
          "&EVENT_TYPE=" + std::to_string(eventType == 4 ? 0 : eventType) + "&OPT_TIME=" + time +
          "&OPT_TYPE=0&AD_CODE=" + config().adverInfo + "&APP_TYPE=2",
      false, false);
  std::string escaped;
  // Escapes after signing, so the signature covers the plain space between date and time while the
  // address carries "%20". A refused request stays empty.
  for (const char c : url) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
  return escaped;
}

std::string VelnorUtil::buildPhoneUpdateUrl(const std::string& appVersion) {
  if (!checked({{"application version", appVersion, VelnorValidateUtil::isAddressValue},
                {"package name", config().packageName, VelnorValidateUtil::isAddressValue}}))
    return {};
  // Signed with the app key, so an update check does not depend on the handshake keys.
  return signedUrl("phoneupdate",
                   "packagename=" + config().packageName + "&appver=" + appVersion +
                       "&devicetype=2&adverinfo=" + config().adverInfo,
                   true, false);
}

std::string VelnorUtil::buildValidateTokenUrl(const std::string& account, const std::string& token) {
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"token", token, VelnorValidateUtil::isAddressValue}}))
    return {};
  // The token comes from the caller, not from getToken(), and the app key signs, so a token can be
  // validated without handshake keys.
  return signedUrl("validateToken", "name=" + account + "&token=" + token, true, false);
}

std::string VelnorUtil::buildQuickRegisterUrl(const std::string& account,
                                              const std::string& password,
                                              const std::string& gameMark,
                                              const std::string& remark) {
  const VelnorSdkConfig& c = config();
  // gameMark and adverInfo are not listed because they enter the address only encrypted and in
  // hexadecimal; the password enters it only as a digest.
  if (!checked({{"account", account, VelnorValidateUtil::isAccountValue},
                {"remark", remark, VelnorValidateUtil::isAddressValue},
                {"platform key", c.registerPlatformKey, VelnorValidateUtil::isAddressValue},
                {"signing key", c.registerSignKey, VelnorValidateUtil::isAddressValue}}))
    return {};
  const std::string advertCipher = UtilityEncryption::TripleDES(
      c.adverInfo + "_" + gameMark, UtilityEncryption::kEncrypt, c.tripleDesKey);
  // Encryption fails without a usable key, and the request is dropped rather than sent with an
  // empty advertising field.
  if (advertCipher.empty()) {
    gx::GxLog("account kit: request not built: no Triple-DES key of 24 characters");
    return {};
  }
  const std::string passwordMD5 = UtilityEncryption::md5(password);
  // The hexadecimal form keeps characters of the cipher text such as "/" from splitting the path.
  const std::string adverinfo = "0:" + UtilityEncryption::textToHex(advertCipher) + ":0";
  std::string palyerIp = deviceIPAdress();
  if (palyerIp.size() <= 6 || !isIpText(palyerIp)) palyerIp = "0.0.0.0";
  const std::string plantformId = "77";
  // The clock's whole seconds are scaled by a million: 1700000000 becomes 1700000000000000. The
  // cast to 64 bits comes before the multiplication so that the product cannot overflow a narrower
  // type.
  const std::string systemParams = "3.0:" + c.registerPlatformKey + ":" +
                                   std::to_string(static_cast<std::uint64_t>(c.environment->now()) *
                                                  1000000ull);
  // The order matches the address fields, with "@" in front and the signing key at the end. The
  // fields are joined without the "/" that separates them in the address.
  const std::string sign = lowercase(UtilityEncryption::md5(
      "@" + account + passwordMD5 + adverinfo + palyerIp + plantformId + remark + systemParams +
      c.registerSignKey));
  // The password's digest, the platform key and the address that carries them
  // stay out of the log.
  VelnorLoger::log("adverinfo=%s, palyerIp=%s, plantformId=%s, sign=%s", adverinfo.c_str(),
                   palyerIp.c_str(), plantformId.c_str(), sign.c_str());
  // registerSignKey is left out, as it only feeds the signature. The "/" after the base is added
  // here, so registerServiceUrl must not bring one, unlike accountServiceUrl.
  return c.registerServiceUrl + "/quickregisterForApp/" + account + "/" + passwordMD5 + "/" +
         adverinfo + "/" + palyerIp + "/" + plantformId + "/" + remark + "/" + systemParams + "/" +
         sign;
}

std::string VelnorUtil::buildPayUrl(const std::string& gameId, const std::string& account,
                                    const std::string& areaId, const std::string& remark) {
  if (!checked({{"game id", gameId, VelnorValidateUtil::isDigits},
                {"advertising info", config().adverInfo, VelnorValidateUtil::isAddressValue}}))
    return {};
  // Account and area are optional: an empty one is left out of the query, a non-empty one must
  // pass its rule.
  if (!account.empty() && !checked({{"account", account, VelnorValidateUtil::isAccountValue}}))
    return {};
  if (!areaId.empty() && !checked({{"area id", areaId, VelnorValidateUtil::isAddressValue}}))
    return {};
  // payServiceUrl must end with "/". Game id 12, account "ann", no area, advertising info "ab" and
  // an empty remark give pay/toPayModel/12?accounts=ann&adCode=ab&remark=0.
  std::string url = config().payServiceUrl + "pay/toPayModel/" + gameId + "?";
  if (!account.empty()) url += "accounts=" + account + "&";
  if (!areaId.empty()) url += "areaId=" + areaId + "&";
  // The remark is percent-encoded instead of checked, so free text is allowed: "a b&c" becomes
  // "a%20b%26c".
  url += "adCode=" + config().adverInfo + "&remark=" + urlEncode(remark.empty() ? "0" : remark);
  VelnorLoger::log("===>payUrl=%s", url.c_str());
  return url;
}

std::string VelnorUtil::buildGameCenterInfoUrl() {
  if (!checked({{"game mark", config().gameMark, VelnorValidateUtil::isAddressValue}})) return {};
  std::string key = config().getGameCenterUpdateKey();
  // A key that breaks the rule is replaced by "0" so that the request is still built, whereas a
  // bad game mark refuses it.
  if (!VelnorValidateUtil::isAddressValue(key)) key = "0";
  char query[16];
  // Pads to at least four digits, so 7 gives "0007". The buffer has room for any 32-bit int, sign
  // included.
  std::snprintf(query, sizeof query, "%04d", getRandomNumber(0, 10000));
  return config().configServiceUrl + "/phone/iphone/config/" + config().gameMark + "/" + key +
         "?" + query;
}

std::string VelnorUtil::urlEncode(const std::string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Made unsigned because char may be signed: a byte from 0x80 up would otherwise be negative
    // and index outside kDigits below.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
        (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
      encoded += c;
    } else {
      encoded += '%';
      // High four bits first, then the low four: "/" is 0x2F and becomes "%2F". Text in UTF-8 is
      // encoded byte by byte.
      encoded += kDigits[byte >> 4];
      encoded += kDigits[byte & 15];
    }
  }
  return encoded;
}

std::uint64_t VelnorUtil::getTimestamp() {
  // Widened before multiplying to avoid overflow. The clock counts whole seconds, so two calls
  // within one second return the same value.
  return static_cast<std::uint64_t>(config().environment->now()) * 1000ull;
}

int VelnorUtil::getRandomNumber(int from, int to) { return config().environment->random(from, to); }

std::string VelnorUtil::deviceIPAdress() { return config().environment->ipAddress(); }

bool VelnorUtil::isOpenableUrl(const std::string& url) {
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  std::string scheme;
  const std::string host = hostOf(url, &scheme);
  // Covers a text without "://", one with "@" and one with nothing where the host belongs.
  if (host.empty()) return false;
  // Any host is accepted over https; the configured list matters for http only.
  if (scheme == "https") return true;
  if (scheme != "http") return false;
  // Pointers avoid copying the four configured strings into the list.
  for (const std::string* base : {&config().accountServiceUrl, &config().registerServiceUrl,
                                  &config().payServiceUrl, &config().configServiceUrl}) {
    std::string baseScheme;
    // Hosts must be equal as a whole, so a subdomain of a configured host does not match. Case and
    // port are ignored, and so is the configured address's own scheme: hostOf fills baseScheme,
    // but it is not compared.
    if (!base->empty() && hostOf(*base, &baseScheme) == host) return true;
  }
  return false;
}
