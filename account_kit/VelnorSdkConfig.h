#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "account_kit/VelnorEnvironment.h"

class VelnorSdkConfigDelegate;

// The kit's settings for the running process: the game's identity given at
// initialisation, display settings, the floating menu's values, and the
// deployment (service addresses and keys, set by the host; none is built in).
// Written on the main thread; requests copy what they need when they start.
class VelnorSdkConfig {
 public:
  static VelnorSdkConfig& defaultSdkConfig();

  int screenStatus = 0;  // 1 portrait only, 2 landscape only, else every orientation
  std::atomic<bool> debug{false};  // the kit's log on
  bool isDispStatusbar = false;
  bool initOk = false;
  bool showMenu = false;
  VelnorSdkConfigDelegate* delegate = nullptr;
  std::string gameMark;
  std::string gameId;
  std::string appKey;
  std::string remark;
  std::string adverInfo;
  std::string account;
  int menuLocation = 0;  // 1 top right, else top left
  std::string areaId;
  std::string payRemark;

  // Deployment.
  std::string accountServiceUrl;   // base of the signed protocol, ending in "/"
  std::string registerServiceUrl; // base of the quick registration, no "/" at the end
  std::string payServiceUrl;       // base of the payment site, ending in "/"
  std::string configServiceUrl;    // base of the centre configuration, no "/" at the end
  std::string mobileWebUrl;        // the publisher's mobile web site (service agreement), ending in "/"
  std::string forumUrl;            // the publisher's forum page, when the configuration names none
  std::string serviceEmail;        // the publisher's service mailbox, when the configuration names none
  std::string registerSignKey;     // 32 characters: quick-registration signature
  std::string registerPlatformKey; // 32 characters: quick-registration platform key
  std::string tripleDesKey;        // 24 characters: quick-registration advertising field
  std::string aesIv;               // 16 characters: IV of the service's encrypted replies
  std::string packageName;         // the application's identifier in the version check
  std::shared_ptr<VelnorEnvironment> environment = std::make_shared<VelnorEnvironment>();

  // Fetches the centre configuration (game-centre, forum and question pages,
  // service e-mail) and stores what is new; the delegate hears the result on the
  // main queue.
  void requestGameCenterInfo(VelnorSdkConfigDelegate* receiver);

  void saveGameCenterUrl(const std::string& url);
  std::string getGameCenterUrl();
  void saveGameBBSUrl(const std::string& url);
  std::string getGameBBSUrl();
  void saveGameQuestionUrl(const std::string& url);
  std::string getGameQuestionUrl();
  void saveGameKFEmail(const std::string& email);
  std::string getGameKFEmail();
  void saveGameCenterUpdateKey(const std::string& key);
  std::string getGameCenterUpdateKey();
};
