/*
 * Connects the account kit with the game in both directions. VnSDK_Init comes first, as it
 * installs the presenter and fills the kit's configuration. VnSDK_Login then stops the director's
 * animation, and the kit's callbacks start it again when there is something to draw or an answer
 * has come. A successful sign-in travels from the delegate through VnSDK_OnKitLogin to the login
 * dialog. One delegate object serves logins and payments until VnSDK_Logout destroys it.
 */
#include "game/dialogs/login/VnSDKBridge.h"

#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "account_kit/VelnorSdk.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "game/data/DictionaryFile.h"
#include "game/dialogs/login/CSmUIKitBinding.h"
#include "game/dialogs/login/CSmUIKitFind.h"
#include "game/dialogs/login/CSmUIKitInfo.h"
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/CSmUIKitPay.h"
#include "game/dialogs/login/CSmUIKitRegist.h"
#include "game/dialogs/login/CSmUIKitReset.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"

namespace {

std::unique_ptr<VnSDKImplement> g_pVnSDKImplement;
// VnSDK_Init hands the kit this object's address, so it has static lifetime instead of belonging
// to a dialog.
CSmKitLoginPresenter g_KitLoginPresenter;
std::function<bool(const std::string&)> g_UrlOpener;

constexpr const char* kGameId = "964";
constexpr const char* kClientConfig = "Images/client_cfg.xml";
constexpr const char* kGameMark = "xq";
// The key that belongs to the game id, unless the configuration names another.
constexpr const char* kDefaultAppKey = "Mg5Wp3Zc8Wi5Ut8Qq7Vy4Lj2Va5Cy6Ec";

}  // namespace

VnSDKImplement* GetVnSDKImplement() { return g_pVnSDKImplement.get(); }

void VnSDKImplement::velnorSDK_LoginBack(bool success, const std::string& passId, const std::string& accountName,
                                         const std::string& token, void*) {
  // The token is a credential: the log names the sign-in, never the token.
  gx::GxLog("%s, success=%d, passId=%s, accountName=%s", "velnorSDK_LoginBack", success ? 1 : 0, passId.c_str(),
            accountName.c_str());
  // Runs for a failed sign-in as well: VnSDK_Login stopped the loop, and without this a failure
  // would leave the game frozen. The login dialog hears only of successes.
  gx::GxDirector::sharedDirector()->startAnimation();
  if (success) {
    VnSDK_OnKitLogin(accountName.c_str(), token.c_str());
  }
}

void VnSDKImplement::velnorSDK_BackGame(bool) { gx::GxDirector::sharedDirector()->startAnimation(); }

void VnSDKImplement::velnorSDK_PayFinish() {}

namespace {

// The client's views of the kit's screens, each drawing its own kind.
std::vector<CSmUIKitView*> KitViews() {
  std::vector<CSmUIKitView*> views;
  // The order is the order in which presentScreens offers a stack to the views. Dialogs that do
  // not exist are left out, so callers need no null check.
  for (CSmUIKitView* view : std::initializer_list<CSmUIKitView*>{GetKitLoginDlg(), GetKitRegistDlg(), GetKitFindDlg(),
                                                                 GetKitResetDlg(), GetKitBindingDlg(), GetKitPayDlg()})
    if (view != nullptr) views.push_back(view);
  return views;
}

}  // namespace

bool CSmKitLoginPresenter::presentScreens(VelnorNavigationController& screens, bool) {
  // The views receive shared ownership of the controller. It must already be held by a shared_ptr,
  // or shared_from_this throws.
  const std::shared_ptr<VelnorNavigationController> stack = screens.shared_from_this();
  bool shown = false;
  for (CSmUIKitView* view : KitViews()) {
    // The first view that accepts the stack keeps it; the others are not asked, so one stack is
    // not shown twice.
    if (view->ShowScreens(stack)) {
      shown = true;
      break;
    }
  }
  // No view took the stack, so the loop is left as it was and the kit learns that nothing was
  // presented.
  if (!shown) return false;
  // The kit's screen is drawn by the engine: the frame loop runs again.
  gx::GxDirector::sharedDirector()->startAnimation();
  return true;
}

void CSmKitLoginPresenter::dismissScreens(VelnorNavigationController& screens, bool) {
  // The presenter keeps no record of which view accepted the stack, so each existing view is asked
  // to hide it.
  for (CSmUIKitView* view : KitViews()) view->HideScreens(screens);
}

void CSmKitLoginPresenter::showAlert(const std::string& title, const std::string& message,
                                     const std::vector<std::string>& buttons, std::function<void(int)> answer) {
  VelnorPresenter::showAlert(title, message, buttons, std::move(answer));
  gx::GxDirector::sharedDirector()->startAnimation();
}

void CSmKitLoginPresenter::showCustomLoading(const std::string& text) {
  // The dialog is optional; the base class gets the text in either case.
  if (CSmUIKitInfo* info = GetKitInfoDlg()) info->Show(text);
  VelnorPresenter::showCustomLoading(text);
  gx::GxDirector::sharedDirector()->startAnimation();
}

bool CSmKitLoginPresenter::openUrl(const std::string& url) {
  // An installed opener replaces the system's entirely: if it returns false, that result goes back
  // to the kit and the base class is not tried.
  return g_UrlOpener ? g_UrlOpener(url) : VelnorPresenter::openUrl(url);
}

void VnSDK_SetUrlOpener(std::function<bool(const std::string& url)> opener) { g_UrlOpener = std::move(opener); }

std::string GetKitAppKey() {
  gx::GxDictionary* config = LoadDictionaryFromFile(kClientConfig);
  gx::GxString* key = config != nullptr ? config->valueForKey("VelnorAppKey") : nullptr;
  const std::string configured = key != nullptr ? key->getCString() : std::string();
  // A missing file, a missing key and a key with an empty value all end in the default.
  return configured.empty() ? kDefaultAppKey : configured;
}

void ReadKitDeployment() {
  VelnorSdkConfig& kit = VelnorSdkConfig::defaultSdkConfig();
  // Values and keys are paired by index. The static_assert below compares only the lengths, so a
  // new entry has to go into the same place in both arrays; a swapped pair would compile and put
  // one setting into another's field.
  std::string* const values[] = {&kit.accountServiceUrl, &kit.registerServiceUrl, &kit.payServiceUrl,
                                 &kit.configServiceUrl,  &kit.mobileWebUrl,       &kit.forumUrl,
                                 &kit.serviceEmail,      &kit.registerSignKey,    &kit.registerPlatformKey,
                                 &kit.tripleDesKey,      &kit.aesIv};
  const char* const keys[] = {"VelnorAccountUrl",      "VelnorRegisterUrl",         "VelnorPayUrl",
                              "VelnorConfigUrl",       "VelnorMobileWebUrl",        "VelnorForumUrl",
                              "VelnorServiceEmail",    "VelnorRegisterSignKey",     "VelnorRegisterPlatformKey",
                              "VelnorTripleDesKey",    "VelnorAesIv"};
  static_assert(std::size(values) == std::size(keys));
  gx::GxDictionary* config = LoadDictionaryFromFile(kClientConfig);
  for (size_t i = 0; i < std::size(keys); ++i) {
    // Each field is overwritten, even when the file cannot be loaded: then all eleven become
    // empty, whatever the configuration held before.
    gx::GxString* value = config != nullptr ? config->valueForKey(keys[i]) : nullptr;
    *values[i] = value != nullptr ? value->getCString() : std::string();
  }
}

void VnSDK_Init(const char* channel) {
  VelnorPresenter::setShared(&g_KitLoginPresenter);
  // The service addresses and keys are filled in before the kit is initialised, so it does not
  // start on stale values.
  ReadKitDeployment();
  VelnorSdk& kit = VelnorSdk::shareVelnorSdk();
  kit.velnorSDK_Init(kGameId, GetKitAppKey(), channel != nullptr ? channel : "", kGameMark, "0");
  kit.velnorSDK_SetDebugMode(true);
  kit.velnorSDK_AdMonitor(true);
  VnSDK_SetScreenStatus(2);
}

void VnSDK_SetScreenStatus(int status) {
  // 0 and 1 pass through; any other number, such as -1 or 5, becomes 2.
  VelnorSdk::shareVelnorSdk().velnorSDK_SetScreenStatus(status == 0 || status == 1 ? status : 2, true);
}

// Creates the delegate on first use and returns the same one until VnSDK_Logout, so repeated
// logins and payments share it.
static VnSDKImplement& Implement() {
  if (!g_pVnSDKImplement) {
    g_pVnSDKImplement = std::make_unique<VnSDKImplement>();
  }
  return *g_pVnSDKImplement;
}

void VnSDK_Login() {
  // Called for its side effect: the pointer passed to the kit below must not be null.
  Implement();
  // The game stands still while the kit has the player. Whatever the kit
  // shows (a screen, an alert such as the one on a kit that is not
  // initialised, its text box) runs the loop again, since the engine draws
  // it; a silent sign-in with the account the kit saved hears the service
  // through the main run loop, which turns without the frame loop, and its
  // answer restarts the loop.
  gx::GxDirector::sharedDirector()->stopAnimation();
  VelnorSdk::shareVelnorSdk().velnorSDK_Login(g_pVnSDKImplement.get(), false, "", "", false, true, true, false);
}

void VnSDK_Logout() {
  // The kit was given a raw pointer to the delegate, so it signs out while the object still
  // exists; the reset comes after.
  VelnorSdk::shareVelnorSdk().velnorSDK_Logout();
  g_pVnSDKImplement.reset();
}

void VnSDK_OnKitLogin(const char* account, const char* token) {
  if (CSmUILogin* login = GetUILogin()) {
    // Null becomes empty text, since building a std::string from a null pointer is undefined.
    login->SignInWithKit(account != nullptr ? account : "", token != nullptr ? token : "");
  }
}

void VnSDK_Pay(const std::string& areaId, const std::string& remark) {
  // A payment may come without a login through this bridge, so the delegate is created here if
  // needed.
  VelnorSdk::shareVelnorSdk().velnorSDK_Pay(VelnorUtil::getLoginAccount(), areaId, remark, &Implement());
}

void VnSDK_PayProduct(uint32_t gid, uint32_t productId) {
  const CSmUILogin* login = GetUILogin();
  // -1 stands for a missing login dialog; a negative id gives an empty area. With server 3, gid 12
  // and product 7 the area is "3" and the remark "12_7".
  const int server = login != nullptr ? login->GetServerID() : -1;
  VnSDK_Pay(server >= 0 ? std::to_string(server) : std::string(),
            std::to_string(gid) + "_" + std::to_string(productId));
}
