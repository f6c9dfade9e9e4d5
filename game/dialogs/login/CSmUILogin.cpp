/*
 * Runs the login dialog from its layout to the request that enters the game. BuildDlg finds the
 * buttons first, so that LoadSettings can write the saved account and server on them. The server
 * list then arrives through OnServerListReturn, and OnStart goes on to the account kit only with a
 * filled list, a chosen server and an idle login state. After sign-in, EnterGameWithCharacter
 * picks creation, preloading or entry from the kept character list. m_eLoginState ties the steps
 * together: requests in progress set it, and ResetLoginState returns it to idle.
 */
#include "game/dialogs/login/CSmUILogin.h"

#include "game/data/CSmFileUtils.h"
#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUIPlayerCreate.h"
#include "game/data/SavedPreloadStep.h"
#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/login/SavedPassword.h"
#include "game/dialogs/login/SettingsText.h"
#include "game/dialogs/login/SmUILogin_SelServer.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "game/net/HttpAsync.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmRepeatForever.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeEffect.h"
#include "game/ui/ScreenFitting.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/scene/GxDirector.h"

namespace {

CSmUILogin* g_pUILogin = nullptr;

// Codes for failures found on this side, shown in the same message box as the request's own
// non-zero result: 3000 when no request came back, 4000 when its text could not be read as a list.
constexpr int kNoServerListReply = 3000;
constexpr int kUnreadableServerList = 4000;
constexpr int kLoginEffect = 53;
constexpr int kCorvaluneEffect = 296;

// The clouds: start x and seconds to cross, from pic_Yun to pic_Yun_4.
struct SCloud {
  const char* name;
  float startX;
  float seconds;
};
// All five end at x 960, so the start and the time set the speed: pic_Yun covers 1460 in 30
// seconds, about 49 a second, and pic_Yun_4 covers 1860 in 70, about 27.
constexpr SCloud kClouds[] = {{"pic_Yun", -500, 30}, {"pic_Yun_1", -600, 40}, {"pic_Yun_2", -700, 50},
                              {"pic_Yun_3", -800, 60}, {"pic_Yun_4", -900, 70}};

}  // namespace

CSmUILogin* GetUILogin() { return g_pUILogin; }

CSmUILogin::CSmUILogin() {
  g_pUILogin = this;
  SetTouchEnable(true);
}

CSmUILogin::~CSmUILogin() {
  // Another dialog may have registered itself since; clearing the pointer regardless would lose
  // that one.
  if (g_pUILogin == this) {
    g_pUILogin = nullptr;
  }
}

void CSmUILogin::onExit() {
  gx::GxLayer::onExit();
  StopHttpAsyncThread();
  GetLoginNet().Disconnect();
}

bool CSmUILogin::BuildDlg() {
  if (!BuildByXml("ui_denglu_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // The account and server buttons are looked up inside their own frames. A missing frame or
  // button leaves the pointer null, which the later users check, so only a failed layout makes the
  // build fail.
  if (CSmUIXMLBase* frame = GetWindow("login_frame_1")) {
    m_pAccountBtn = frame->GetMenuItem("bt_server_1");
  }
  if (CSmUIXMLBase* frame = GetWindow("login_frame_0")) {
    m_pServerBtn = frame->GetMenuItem("bt_server_0");
  }
  m_pStartBtn = GetMenuItem("bt_start");
  RegisterCallFunc("bt_server_1", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin::OnNothing));
  RegisterCallFunc("bt_server_0", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin::OnServerButton));
  RegisterCallFunc("bt_start", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin::OnStart));
  RegisterCallFunc("bt_zhuce", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin::OnNothing));
  // Needs m_pStartBtn, so it comes after the lookup above.
  StartButtonPulse();
  FitImageToScreenWidth(GetImage("pic_back"));
  FitImageToScreenWidth(GetImage("pic_QianJing"));
  m_pVerLabel = GetLabel("lab_ver");
  MoveNodeRight(m_pVerLabel);
  DriftLoginClouds(this);
  for (const char* name : {"pic_XiaoHai_1", "pic_XiaoHai_2"}) {
    if (gx::GxNode* child = GetImage(name)) {
      child->setVisible(false);
    }
  }
  ResetNodeEffect(GetImage("pic_Corvalune"), kCorvaluneEffect, 10, kCorvaluneEffect);
  AddLoginEffect(this);
  return true;
}

void AddLoginEffect(gx::GxNode* dialog) {
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  if (effect == nullptr || !effect->Build(kLoginEffect)) {
    return;
  }
  const gx::GxSize size = gx::GxDirector::sharedDirector()->getWinSize();
  // Measured from the window size: a window 960 wide and 640 high puts the effect at (860, 640).
  effect->setPosition(gx::GxPoint(size.width - 100, size.height));
  effect->Play(200, false, 1);
  dialog->addChild(effect, 40000);
}

void CSmUILogin::StartButtonPulse() {
  if (m_pStartBtn == nullptr) {
    return;
  }
  // Scales about its centre: the anchor moves there and the position follows.
  const gx::GxSize size = m_pStartBtn->getContentSize();
  // Read before the anchor is changed; afterwards the shift below would come out as zero.
  const gx::GxPoint anchor = m_pStartBtn->getAnchorPoint();
  m_pStartBtn->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  // Keeps the button where it was drawn. With size 200 by 80, anchor (0, 0) and position (100,
  // 50), the new position is (200, 90), the old centre.
  m_pStartBtn->setPosition(m_pStartBtn->getPosition() +
                           gx::GxPoint(size.width * (0.5f - anchor.x), size.height * (0.5f - anchor.y)));
  // One beat takes 1.25 seconds and ends at full size, so the next one starts without a jump.
  auto* pulse = gx::GxSequence::createWithTwoActions(gx::GxScaleTo::create(0.625f, 0.9f),
                                                      gx::GxScaleTo::create(0.625f, 1.0f));
  m_pStartBtn->runAction(CSmRepeatForever::create(pulse));
}

void DriftLoginClouds(CSmUIXMLBase* dialog) {
  for (const SCloud& cloud : kClouds) {
    gx::GxNode* picture = dialog->GetImage(cloud.name);
    if (picture == nullptr) {
      continue;
    }
    // The jump of zero seconds puts the cloud back at its start x in each round; without it the
    // second round would begin at 960 and the cloud would stand still.
    auto* crossing = gx::GxSequence::createWithTwoActions(
        gx::GxJumpTo::create(0, gx::GxPoint(cloud.startX, 320), 0, 1),
        gx::GxMoveTo::create(cloud.seconds, gx::GxPoint(960, 320)));
    picture->runAction(CSmRepeatForever::create(crossing));
  }
}

void CSmUILogin::ShowDlg(bool show) {
  setVisible(show);
  if (!show && GetGameLayerOps() != nullptr) {
    GetGameLayerOps()->ShowWaiting(false);
  }
}

void CSmUILogin::LoadSettings() {
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  if (settings == nullptr) {
    return;
  }
  m_strUserName = LoadSettingsText(*settings, "UserName");
  m_strPassword = GetSavedPassword().Open(settings->getStringForKey("Password"));
  const int serverId = settings->getIntegerForKey("ServerID", -1);
  const std::string serverName = LoadSettingsText(*settings, "ServerName");
  m_ServerList.SetSavedServer(serverId, serverName);
  if (!m_strUserName.empty()) {
    if (m_pAccountBtn != nullptr) SetButtonText(m_pAccountBtn, m_strUserName);
  }
  // A saved server counts only with both parts: a name with id -1, or an id with an empty name,
  // falls back to the default server.
  if (!serverName.empty() && serverId != -1) {
    if (m_pServerBtn != nullptr) SetButtonText(m_pServerBtn, serverName);
  } else {
    SelectDefaultServer();
  }
}

// The members change even when there is no settings store, so the account still serves for this
// run. Both texts are expected in GBK.
void CSmUILogin::SetAccount(const std::string& name, const std::string& password) {
  m_strUserName = name;
  m_strPassword = password;
  if (gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault()) {
    SaveSettingsText(*settings, "UserName", name);
    settings->setStringForKey("Password", GetSavedPassword().Seal(password));
    settings->flush();
  }
  if (m_pAccountBtn != nullptr) SetButtonText(m_pAccountBtn, m_strUserName);
}

void CSmUILogin::ShowLoginButtons(bool show) {
  for (gx::GxMenuItem* button : {m_pAccountBtn, m_pServerBtn, m_pStartBtn}) {
    if (button != nullptr) {
      button->setVisible(show);
    }
  }
}

// The name is only for the log, so callers must pass the spelling that matches the state.
void CSmUILogin::ChangeState(enum_login_state state, const char* name) {
  m_eLoginState = state;
  gx::GxLog("====m_eLoginState = %s", name);
}

// While this state holds, OnStart ignores the button; OnServerListReturn ends it on success and on
// failure.
void CSmUILogin::OnServerListRequested() {
  ChangeState(login_state_get_server_list, "login_state_get_server_list");
  if (GetGameLayerOps() != nullptr) {
    GetGameLayerOps()->ShowWaiting(true);
  }
}

void CSmUILogin::HideWaiting() {
  if (GetGameLayerOps() != nullptr) {
    GetGameLayerOps()->ShowWaiting(false);
  }
}

void CSmUILogin::OnServerButton() {
  if (CSmUILogin_SelServer* selection = GetSelServerDlg()) {
    selection->ShowDlg(true);
  }
}

// Every failure shows the same sentence, so the number is the only thing that tells the causes
// apart.
void CSmUILogin::FailServerList(int code) {
  ResetLoginState();
  ShowMsgBox(UTF8ToGB18030(FormatToString("服务器人数已经达到最大上线！错误码(%d)", code)));
}

// The waiting box goes down first, whatever the outcome. The checks then run in order of need: a
// request, a good result, a readable text.
void CSmUILogin::OnServerListReturn(gx::GxNode*, void* data) {
  HideWaiting();
  const auto* request = static_cast<_HttpAsyncStruct*>(data);
  if (request == nullptr) return FailServerList(kNoServerListReply);
  if (request->m_nResult != 0) return FailServerList(request->m_nResult);
  if (!m_ServerList.ReadServerList(request->m_strResponse)) return FailServerList(kUnreadableServerList);
  CSmUILogin_SelServer* selection = GetSelServerDlg();
  if (selection != nullptr && selection->isVisible()) selection->RefreshList();
  // The default is taken only when no complete choice exists, so a server saved or picked earlier
  // survives a new list.
  if (GetServerName().empty() || GetServerID() == -1) SelectDefaultServer();
  ChangeState(login_state_null, "login_state_null");
}

// A failed or empty notice is dropped silently and leaves the login state alone, since signing in
// does not depend on it.
void CSmUILogin::OnNoticeReturn(gx::GxNode*, void* data) {
  const auto* request = static_cast<_HttpAsyncStruct*>(data);
  if (request == nullptr || request->m_nResult != 0 || request->m_strResponse.empty()) return;
  if (CSmUIGongGaoDlg* notice = GetGongGaoDlg()) {
    notice->SetText(request->m_strResponse);
    notice->ParseNotices("");
  }
}

void CSmUILogin::SetServerButtonText(const std::string& name) {
  if (m_pServerBtn != nullptr) SetButtonText(m_pServerBtn, name);
}

// The text goes in as an argument, not as the format, so a percent sign in it is shown as it is.
void CSmUILogin::SetVersionText(const std::string& text) { SetLabelText(m_pVerLabel, "%s", text.c_str()); }

// The common way back to idle: OnStart accepts a press again and the waiting box is gone.
void CSmUILogin::ResetLoginState() {
  m_eLoginState = login_state_null;
  HideWaiting();
  gx::GxLog("====m_eLoginState = login_state_null");
}

void CSmUILogin::OnStart() {
  if (GetServerListTable().GetNumLines() == 0) {
    ShowMsgBox(UTF8ToGB18030("网络不好，再好的游戏也进不去! 请重新登录！"));
    return;
  }
  if (GetServerName().empty()) {
    ShowMsgBox(UTF8ToGB18030("服务器未开启，请到官网查询详细信息！"));
    return;
  }
  // A step is still in progress; a second press is ignored without a message.
  if (m_eLoginState != login_state_null) {
    return;
  }
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  // The check for 10 applies on every start, the one for 50 only while the preload step is below
  // 2. At step 1 both must pass, at step 2 only the first.
  if (files != nullptr && (!files->CheckFreeSpace(10) || (files->GetPreloadStep() < 2 && !files->CheckFreeSpace(50)))) {
    return;
  }
  VnSDK_Login();
}

void CSmUILogin::EnterGameWithCharacter(uint8_t slot) {
  CSmUIBase* ui = GetUI();
  CSmUIPlayerCreate* create = GetPlayerCreateDlg();
  // The range test must come first, as it guards the array access. A slot outside the list opens
  // creation at slot 0, while an empty slot inside it keeps its number.
  if (slot >= kCharacterListSize || !m_CharacterList.m_Characters[slot].IsValid()) {
    ChangeState(login_state_LS_Createcharacter, "login_state_LS_Createcharacter");
    if (create != nullptr) {
      create->SetSlot(slot < kCharacterListSize ? slot : 0);
      create->ShowDlg();
    }
    ShowDlg(false);
    return;
  }
  ShowDlg(false);
  if (create != nullptr) {
    create->setVisible(false);
  }
  if (ui) ui->m_UILoading.setVisible(true);
  // Below step 2 no enter request is sent. The loading screen stays up with its automatic progress
  // off while the preload runs.
  if (GetSavedPreloadStep() < 2) {
    if (ui) ui->m_UILoading.setNoAutoProgress(true);
    SetLoginState(login_state_Preload);
    if (ui) ui->m_UIPreloadDlg.StartPreload(2);
    return;
  }
  if (ui) {
    ui->m_UILoading.setNoAutoProgress(false);
    // The first mark of the entry; OnEnterGameReturn moves it to 25 once the game server is
    // connected.
    ui->m_UILoading.SetProgress(10);
  }
  ChangeState(login_state_LS_EnterGame, "login_state_LS_EnterGame");
  S_C_LS_EnterGame enter;
  enter.m_Slot = slot;
  enter.m_CharacterID = m_CharacterList.m_Characters[slot].m_CharacterID;
  SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enter, false);
  // Kept for RetryEnterGame and for the way back after a lost connection, which both enter this
  // slot again.
  SetEnterPos(slot);
  if (GetGameLayerOps() != nullptr) {
    GetGameLayerOps()->SetPlayerInfo(m_CharacterList.m_Characters[slot]);
  }
}

void CSmUILogin::DisconnectLoginServer() { GetLoginNet().Disconnect(); }

void CSmUILogin::BackToLogin() {
  m_bReConn = false;
  // ConnectToServer reuses a connection that is still built, so closing it here makes the next
  // sign-in open a new one.
  DisconnectLoginServer();
  if (CSmUIBase* ui = GetUI()) ui->m_UILoading.setVisible(false);
  if (CSmUIListCharacterDlg* list = GetListCharacterDlg()) {
    list->setVisible(false);
  }
  ShowLoginButtons(true);
  ShowDlg(true);
  ResetLoginState();
}
