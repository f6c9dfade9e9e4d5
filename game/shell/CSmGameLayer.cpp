/*
 * Runs the game's central layer: start-up, the per-frame network poll, the player records and
 * small services other code reaches through global hooks. The constructor registers the layer and
 * its link members as those hooks, and the destructor withdraws the ones still pointing here.
 * Entering the layer starts the SDK and the first screens, then schedules the poll and the loading
 * step. The poll first checks for a new connection, so a former character's data is dropped before
 * anything else is processed. Received records are merged into the own record or into a map keyed
 * by GID.
 */
#include "game/shell/CSmGameLayer.h"

#include <cstdlib>

#include "audio/AudioEngine.h"
#include "game/data/DictionaryFile.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/login/VnSDKBridge.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/data/CSmFileUtils.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/StoryRecords.h"
#include "game/mission/CSmMissionScene.h"
#include "game/shell/NetMessageProcessor.h"
#include "game/state/GameData.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

namespace {

CSmGameLayer* g_pGame = nullptr;

constexpr float kLoadingInterval = 0.02f;
const char kBusinessConfig[] = "Images/business_cfg.xml";
const char kChannelLogo[] = "Images/ui_datafiles/imagesets/qudaologo_null.png";

}  // namespace

// The poll takes a reference to the layer before later members such as m_Screens exist, so its
// constructor must not call back into the layer.
CSmGameLayer::CSmGameLayer()
    : m_Poll(*this, g_NetMessageProcessor) {
  // This reference belongs to the layer and is given back by the release in the destructor.
  m_pScene = new CSmMissionScene();
  g_pGame = this;
  g_NetMessageProcessor.SetGameLayer(this);
  SetSceneHooks(this);
  SetBattleUnitHooks(&m_UnitLink);
  SetGameLayerOps(this);
  SetGameStateHooks(&m_StateLink);
}

CSmGameLayer::~CSmGameLayer() {
  // Hooks are cleared only while they still point here, so a layer registered later keeps its own.
  if (&GetSceneHooks() == this) {
    SetSceneHooks(nullptr);
  }
  if (&GetBattleUnitHooks() == &m_UnitLink) {
    SetBattleUnitHooks(nullptr);
  }
  // The processor's pointer is not compared itself; it was set together with g_pGame, so one test
  // covers both.
  if (g_pGame == this) {
    g_pGame = nullptr;
    g_NetMessageProcessor.SetGameLayer(nullptr);
  }
  if (GetGameLayerOps() == this) SetGameLayerOps(nullptr);
  if (&GetGameStateHooks() == &m_StateLink) SetGameStateHooks(nullptr);
  ReleasePreloadMap();
  // The scene schedules itself when made: its cleanup lets the scheduler go
  // of it, whether or not it was ever added to the layer.
  if (m_pScene->getParent() != nullptr) {
    // The parent drops only its own reference here; the layer's keeps the scene alive until the
    // release below.
    m_pScene->removeFromParentAndCleanup(true);
  } else {
    m_pScene->cleanup();
  }
  m_pScene->release();
}

CSmGameLayer* GetGame() { return g_pGame; }

// Two lookups lead to the text: a CurAdverID of "12" gives the key "Adverinfo_12". The casts turn
// a missing key and a value of another type alike into null, hence an empty result.
std::string CSmGameLayer::GetAdverInfo() {
  gx::GxDictionary* config = LoadDictionaryFromFile(kBusinessConfig);
  if (config == nullptr) {
    return "";
  }
  auto* current = dynamic_cast<gx::GxString*>(config->objectForKey("CurAdverID"));
  if (current == nullptr) {
    return "";
  }
  const int number = current->intValue();
  auto* channel = dynamic_cast<gx::GxString*>(config->objectForKey("Adverinfo_" + std::to_string(number)));
  if (channel == nullptr) {
    return "";
  }
  gx::GxLog("====AdvInfo from cfg <%d>:<%s>", number, channel->getCString());
  // Copied into the returned std::string, so the caller does not depend on the dictionary's
  // lifetime.
  return channel->getCString();
}

void CSmGameLayer::onEnter() {
  gx::GxLayer::onEnter();
  setKeypadEnabled(true);
  if (gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils()) {
    files->InitWritablePath();
  }
  gx::GxLog(" vn___  before sdk init ");
  VnSDK_Init(GetAdverInfo().c_str());
  gx::GxLog(" vn___  after sdk init ");
  const std::string logo = gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(kChannelLogo);
  m_pChannelLogo = gx::GxSprite::create(logo.c_str());
  if (m_pChannelLogo != nullptr) {
    m_pChannelLogo->setAnchorPoint(gx::GxPoint(0, 0));
    m_pChannelLogo->setPosition(0, 0);
    addChild(m_pChannelLogo);
    m_pChannelLogo->setOpacity(0);
  }
  m_Screens.StartLogo(this);
  m_Screens.StartUpdate(this);
  // Reset before UpdateLoading is scheduled, so that each entry starts from the first step.
  m_nLoadingStep = 0;
  gx::GxScheduler* scheduler = gx::GxDirector::sharedDirector()->getScheduler();
  scheduler->scheduleSelector(gx::gxSelector(&CSmGameLayer::UpdateNet), this, 0, false);
  scheduler->scheduleSelector(gx::gxSelector(&CSmGameLayer::UpdateLoading), this, kLoadingInterval, false);
}

void CSmGameLayer::onExit() {
  // Selector and target must match the pairs scheduled in onEnter, or the callbacks would stay
  // scheduled.
  gx::GxScheduler* scheduler = gx::GxDirector::sharedDirector()->getScheduler();
  scheduler->unscheduleSelector(gx::gxSelector(&CSmGameLayer::UpdateNet), this);
  scheduler->unscheduleSelector(gx::gxSelector(&CSmGameLayer::UpdateLoading), this);
  gx::GxLayer::onExit();
  gxaudio::AudioEngine::end();
}

bool CSmGameLayer::gxTouchBegan(gx::GxTouch*, gx::GxEvent*) { return isVisible(); }

void CSmGameLayer::keyBackClicked() {
  if (m_bCanQuit) {
    GetUIRoot().m_UIMainUp.AskQuit();
  }
}

// std::exit does not unwind the stack: locals of the callers are not destroyed and no code after
// the call runs.
void CSmGameLayer::QuitGame() {
  gx::GxDirector::sharedDirector()->end();
  std::exit(0);
}

SActPlayerInfo* CSmGameLayer::GetPlayerInfoByGID(uint32_t gid) {
  if (gid == m_PlayerInfo.GetGID()) {
    return &m_PlayerInfo;
  }
  // A pointer into the map survives the insertion of other players, but not the clear in
  // OnEnterGameServer, so it should not be kept across connections.
  auto it = m_OtherPlayerInfo.find(gid);
  return it != m_OtherPlayerInfo.end() ? &it->second : nullptr;
}

bool CSmGameLayer::StorePlayerInfo(uint32_t gid, const SActPlayerInfo& received) {
  // Tested first, so this id is refused even if the own record carries it.
  if (gid == 0xFFFFFFFFu) {
    return false;
  }
  if (gid == m_PlayerInfo.GetGID()) {
    m_PlayerInfo.UpdateFrom(received);
    return true;
  }
  // A held record is merged, since emplace alone would leave an existing entry unchanged; only an
  // unknown GID is stored whole.
  auto held = m_OtherPlayerInfo.find(gid);
  if (held != m_OtherPlayerInfo.end()) {
    held->second.UpdateFrom(received);
  } else {
    m_OtherPlayerInfo.emplace(gid, received);
  }
  return true;
}

void CSmGameLayer::OnPlayerInfo(const SActPlayerInfo& received) {
  // The merge into the own record raises its own notices and refreshes.
  StorePlayerInfo(received.GetGID(), received);
  // Another player's record takes down the waiting box, even when its GID was refused; the own
  // record leaves the box alone and redraws the displays.
  if (received.GetGID() != m_PlayerInfo.GetGID()) {
    ShowWaiting(false);
    return;
  }
  m_Screens.RefreshOwnPlayerDisplays();
}

// Relies on the own record already carrying the new character's GID. The optional starts empty, so
// the first connection always clears. After that, entering as 7, 7 and 9 clears on the first and
// third only.
void CSmGameLayer::OnEnterGameServer() {
  // The automatic re-login of the same character keeps what it had.
  const uint32_t character = m_PlayerInfo.GetGID();
  if (m_EnteredCharacter == character) return;
  m_EnteredCharacter = character;
  m_OtherPlayerInfo.clear();
  g_GameData.m_sVipInfo = SPlayerVIPInfo();
  GetClientChatSystem()->Reset();
  // A second character sees none of the first's mails.
  GetClientMailSystem().Reset();
  // Nor the first's team, invitations, applications or repeat limits.
  GetTeamClientSystem()->Reset();
  // Nor its activities or its progress in them.
  g_GameData.m_sDynamicActivityGroup.clear();
  g_GameData.m_sDynamicActivityPlayerDataMng.Clear();
}

void CSmGameLayer::SendNewGutStepGoNext() {
  SCToSNewGutStepGoNext step;
  step.m_Step = m_nNewGutStep;
  SendMsgClientToGameServer(NMSG_C_GS_NewGutStepGoNext, step, false);
  // Story control is freed as soon as the step is sent, without waiting for an answer.
  GetCorrespondControlMng().SetStoryBusy(false);
}

// Classes 2 to 4 take entries 1 to 3; class 1 and any unknown value fall back to entry 0.
int CSmGameLayer::GetSelfBuddyExcelID() const {
  const auto& ids = gFormulaPara_Orlyx.m_SelfHeroIDs;
  switch (m_PlayerInfo.m_CharInfo.m_ZhiYe) {
    case 2:
      return static_cast<int>(ids[1]);
    case 3:
      return static_cast<int>(ids[2]);
    case 4:
      return static_cast<int>(ids[3]);
    default:
      return static_cast<int>(ids[0]);
  }
}

void CSmGameLayer::UpdateNet(float delta) {
  CSmNet& net = GetNet();
  // Tested for inequality, so a count going from 3 to 5 between two frames is handled once. It
  // must precede the poll, or records just received for the new character could be wiped.
  if (net.GetConnectCount() != m_nSeenConnection) {
    m_nSeenConnection = net.GetConnectCount();
    OnEnterGameServer();
  }
  m_Poll.UpdateNet(delta);
}

void CSmGameLayer::ShowLoading(int progress) { m_Screens.ShowLoading(progress); }

// When hiding, the percentage is ignored and the bar keeps its last value.
void CSmGameLayer::SetLoadingProgress(int percent, bool hide) {
  if (hide) {
    GetUIRoot().m_UILoading.setVisible(false);
  } else {
    m_Screens.ShowLoading(percent);
  }
}

bool CSmGameLayer::IsWaitingBoxVisible() {
  const gx::GxNode& box = GetUIRoot().m_UIMessageWaiting;
  return box.getParent() != nullptr && box.isVisible();
}

void CSmGameLayer::AskQuestion(const std::string& text, gx::GxObject* target, gx::SEL_CALLFUNC onOk) {
  GetUIRoot().m_UIMessageBox.ShowMsg(UTF8ToGB18030(text), true, target, onOk, nullptr, false);
}

int CSmGameLayer::GetSavedPreloadStep() {
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  // Without file utilities the answer is step 1, and SavePreloadStep stores nothing.
  return files != nullptr ? files->GetPreloadStep() : 1;
}

bool CSmGameLayer::HasFreeSpace(int megabytes) {
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  // Without file utilities the space counts as sufficient, so the check cannot hold up the caller.
  return files == nullptr || files->CheckFreeSpace(megabytes);
}

void CSmGameLayer::SavePreloadStep(int step) {
  if (gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils()) {
    files->SetPreloadStep(step);
  }
}
