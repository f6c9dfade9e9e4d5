#include "tools/sample/road/RoadPlayer.h"

#include <algorithm>
#include <utility>

#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/dialogs/login/SmUILogo.h"
#include "game/scene/CSmScene.h"
#include "game/shell/CSmGameLayer.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/root/CSmUIBase.h"
#include "extensions/gui/GxEditBox.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/platform/linux/GxPngWriter.h"
#include "gx/platform/linux/GxTextField.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"
#include "tools/sample/road/RoadInput.h"

namespace {

// The update screen's question before the download.
constexpr char kUpdateQuestion[] = "是否现在更新?";

bool Shows(const gx::GxNode& node) { return node.getParent() != nullptr && node.isVisible(); }

// The game layer's child of that class (the start-up screens), or null.
template <class T>
T* StartScreen() {
  CSmGameLayer* game = GetGame();
  gx::GxArray* children = game != nullptr ? game->getChildren() : nullptr;
  for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
    if (auto* screen = dynamic_cast<T*>(children->objectAtIndex(i))) return screen;
  }
  return nullptr;
}

template <class T>
bool StartScreenShows() {
  T* screen = StartScreen<T>();
  return screen != nullptr && screen->isVisible();
}

// The client's dialogs visible now, in a fixed order.
std::vector<std::string> VisibleDialogs() {
  std::vector<std::string> names;
  if (StartScreenShows<CSmUILogo>()) names.emplace_back("logo");
  if (StartScreenShows<CSmUIHttpUpdate>()) names.emplace_back("update");
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return names;
  const std::pair<const char*, const gx::GxNode*> dialogs[] = {
      {"login", &ui->m_UILogin},
      {"account selection", &ui->m_UILogin_SelAccounts},
      {"registration", &ui->m_UILogin_Register},
      {"server selection", &ui->m_UILogin_SelServer},
      {"character list", &ui->m_UIListCharacterDlg},
      {"character creation", &ui->m_UIPlayerCreate},
      {"role selection", &ui->m_UIRoleSelectDlg},
      {"loading", &ui->m_UILoading},
      {"waiting", &ui->m_UIMessageWaiting},
      {"message box", &ui->m_UIMessageBox},
      {"notice", &ui->m_UIGongGaoDlg},
      {"preload", &ui->m_UIPreloadDlg},
  };
  for (const auto& [name, node] : dialogs) {
    if (Shows(*node)) names.emplace_back(name);
  }
  return names;
}

bool WaitingShows() { return GetUI() != nullptr && Shows(GetUI()->m_UIMessageWaiting); }

// The newest platform message box, when one is up.
const gx::GxShownMessageBox* NewestBox(std::vector<gx::GxShownMessageBox>& boxes) {
  boxes = gx::GxMessageBoxes::shown();
  return boxes.empty() ? nullptr : &boxes.back();
}

bool UpdateQuestionShows() {
  std::vector<gx::GxShownMessageBox> boxes;
  const gx::GxShownMessageBox* box = NewestBox(boxes);
  return box != nullptr && box->message.find(kUpdateQuestion) != std::string::npos;
}

// A message on the road that the player does not answer: a platform box
// other than the update question, or the game's message box.
std::string UnexpectedMessage() {
  std::vector<gx::GxShownMessageBox> boxes;
  const gx::GxShownMessageBox* box = NewestBox(boxes);
  if (box != nullptr && box->message.find(kUpdateQuestion) == std::string::npos) {
    return box->title + ": " + box->message;
  }
  CSmUIBase* ui = GetUI();
  if (ui != nullptr && Shows(ui->m_UIMessageBox)) {
    CSmLabel* label = ui->m_UIMessageBox.GetLabel("label_text");
    return "message box: " + (label != nullptr ? label->getString() : std::string());
  }
  return "";
}

// The game layer's scene holds a built map with the own player's figure on
// it, and the loading screen is gone.
bool MapShows() {
  CSmGameLayer* game = GetGame();
  return game != nullptr && game->GetScene()->IsBuild() && game->GetScene()->GetMapID() >= 0 &&
         game->GetScene()->GetSelfPlayer() != nullptr && GetUI() != nullptr && !Shows(GetUI()->m_UILoading);
}

gx::GxNode* Button(CSmUIXMLBase& dialog, const char* window, const char* name) {
  CSmUIXMLBase* parent = window != nullptr ? dialog.GetWindow(window) : &dialog;
  return parent != nullptr ? parent->GetMenuItem(name) : nullptr;
}

gx::GxNode* EditField(CSmUIXMLBase& dialog, const char* name) {
  CSmEditBox* box = dialog.GetTextInput(name);
  return box != nullptr ? box->GetEdit() : nullptr;
}

}  // namespace

const SRoadScreen* SRoadReport::Find(const std::string& name) const {
  for (const SRoadScreen& screen : m_Screens) {
    if (screen.m_strName == name) return &screen;
  }
  return nullptr;
}

void SRoadScreen::Print(std::FILE* out) const {
  std::string dialogs;
  for (const std::string& name : m_Dialogs) dialogs += (dialogs.empty() ? "" : ", ") + name;
  std::fprintf(out, "road: %-18s %6.2f s  frame %4u  [%s]\n", m_strName.c_str(), m_dSeconds, m_uFrame,
               dialogs.c_str());
  std::fflush(out);
}

void SRoadReport::Print(std::FILE* out) const {
  if (const SRoadScreen* login = Find("login dialog")) {
    std::fprintf(out, "road: from start to the login dialog %.2f s (frame %u)\n", login->m_dSeconds, login->m_uFrame);
  }
  if (m_bReachedMap) {
    std::fprintf(out, "road: the first map was reached\n");
  } else if (!m_strStuck.empty()) {
    std::fprintf(out, "road: stopped: %s\n", m_strStuck.c_str());
  }
  std::fflush(out);
}

CRoadPlayer::CRoadPlayer(SRoadReport& report, Clock::time_point start, bool plays)
    : m_Report(report), m_Start(start), m_bPlays(plays), m_Steps(MakeSteps()) {}

void CRoadPlayer::Start() {
  gx::GxGLSurface* surface = gx::GxGLSurface::shared();
  if (!m_strPictures.empty() && surface != nullptr) surface->setKeepFrames(true);
  gx::GxDirector::sharedDirector()->getScheduler()->scheduleSelector(gx::gxSelector(&CRoadPlayer::Tick), this, 0,
                                                                     false);
}

std::vector<CRoadPlayer::SStep> CRoadPlayer::MakeSteps() {
  const auto always = [] { return true; };
  std::vector<SStep> steps;
  steps.push_back({"logo", [] { return StartScreenShows<CSmUILogo>(); }, always, nullptr});
  steps.push_back({"update question", UpdateQuestionShows, always,
                   // Return, as in a window: the newest box's last button.
                   [this] { Queue([] { return gx::GxMessageBoxes::answerKey(true); }); }});
  // The start button counts once the server list is in and nothing is awaited.
  steps.push_back({"login dialog", [] { return GetUI() != nullptr && Shows(GetUI()->m_UILogin); },
                   [] {
                     CSmUILogin& login = GetUI()->m_UILogin;
                     return login.GetServerListTable().GetNumLines() > 0 &&
                            login.GetLoginState() == CSmUILogin::login_state_null && !WaitingShows();
                   },
                   [this] { QueueTap([] { return Button(GetUI()->m_UILogin, nullptr, "bt_start"); }); }});
  // A saved account signs in without it.
  steps.push_back({"account selection",
                   [] { return GetUI() != nullptr && Shows(GetUI()->m_UILogin_SelAccounts); }, always, [this] {
                     QueueTyping([] { return EditField(GetUI()->m_UILogin_SelAccounts, "edit_name"); }, kAccount);
                     QueueTyping([] { return EditField(GetUI()->m_UILogin_SelAccounts, "edit_psw"); }, kPassword);
                     Queue([this] {
                       if (road::IsKeyboardBusy()) return false;
                       TakePicture("account typed");
                       return true;
                     });
                     QueueTap([] { return Button(GetUI()->m_UILogin_SelAccounts, nullptr, "bt_login"); });
                   }});
  steps.push_back({"character list",
                   [] { return GetUI() != nullptr && Shows(GetUI()->m_UIListCharacterDlg); },
                   [] {
                     auto* enter = dynamic_cast<gx::GxMenuItem*>(
                         Button(GetUI()->m_UIListCharacterDlg, "jiaose_zi2_dlg", "bt_anniu1"));
                     return enter != nullptr && enter->isEnabled() && !WaitingShows();
                   },
                   [this] {
                     QueueTap([] { return Button(GetUI()->m_UIListCharacterDlg, nullptr, "bt_ren1"); });
                     QueueTap([] { return Button(GetUI()->m_UIListCharacterDlg, "jiaose_zi2_dlg", "bt_anniu1"); });
                   }});
  // Only a person in a window creates a character; the player waits for them.
  steps.push_back({"character creation", [] { return GetUI() != nullptr && Shows(GetUI()->m_UIPlayerCreate); },
                   [] { return !WaitingShows(); }, [] {}});
  steps.push_back({"loading", [] { return GetUI() != nullptr && Shows(GetUI()->m_UILoading); }, always,
                   nullptr});
  steps.push_back({"first map", MapShows, always, [this] {
                     if (Shows(GetUI()->m_UIGongGaoDlg)) {
                       QueueTap([] { return Button(GetUI()->m_UIGongGaoDlg, nullptr, "close_bt2"); });
                     }
                   }});
  return steps;
}

void CRoadPlayer::QueueTap(const std::function<gx::GxNode*()>& find) {
  Queue([find] {
    gx::GxNode* node = find();
    if (node == nullptr || road::IsKeyboardBusy()) return false;
    road::TouchDown(node);
    return true;
  });
  Queue([find] {
    if (gx::GxNode* node = find()) road::TouchUp(node);
    return true;
  });
}

void CRoadPlayer::QueueTyping(const std::function<gx::GxNode*()>& field, const std::string& text) {
  QueueTap(field);
  Queue([text] {
    if (!gx::GxTextField::isKeyboardShown()) return false;
    road::Type(text);
    road::Type("\n");
    return true;
  });
}

void CRoadPlayer::Record(const std::string& name) {
  SRoadScreen screen;
  screen.m_strName = name;
  screen.m_dSeconds = std::chrono::duration<double>(Clock::now() - m_Start).count();
  screen.m_uFrame = m_uFrame;
  screen.m_Dialogs = VisibleDialogs();
  std::vector<gx::GxShownMessageBox> boxes;
  if (const gx::GxShownMessageBox* box = NewestBox(boxes)) screen.m_strMessage = box->title + ": " + box->message;
  screen.Print(stdout);
  m_Report.m_Screens.push_back(std::move(screen));
  m_uLastProgress = m_uFrame;
}

void CRoadPlayer::TakePicture(const std::string& name) {
  const gx::GxGLSurface* surface = gx::GxGLSurface::shared();
  if (m_strPictures.empty() || surface == nullptr || surface->lastFrame().empty()) return;
  std::string file = name;
  std::replace(file.begin(), file.end(), ' ', '_');
  gx::GxPngWriter::write(m_strPictures + file + ".png", surface->getWidth(), surface->getHeight(),
                         surface->lastFrame());
}

void CRoadPlayer::GiveUp(const std::string& why) {
  m_Report.m_strStuck = why;
  End();
}

void CRoadPlayer::End() {
  m_bEnded = true;
  m_Inputs.clear();
  if (gx::GxGLSurface* surface = gx::GxGLSurface::shared()) surface->requestQuit();
}

void CRoadPlayer::Tick(float) {
  ++m_uFrame;
  if (m_bEnded) return;
  // Typing waits for the keyboard, in a window as off screen.
  if (gx::GxTextField::isKeyboardShown() != m_bKeyboard) {
    m_bKeyboard = !m_bKeyboard;
    std::printf("road: keyboard %s\n", m_bKeyboard ? "shown" : "hidden");
    std::fflush(stdout);
  }
  // The furthest step showing now; the steps passed over are recorded only
  // when they show.
  for (size_t i = m_Steps.size(); i-- > m_nNext;) {
    if (!m_Steps[i].m_Shown()) continue;
    Record(m_Steps[i].m_pName);
    m_nNext = i + 1;
    m_bPlayed = false;
    m_uReadyFrames = 0;
    break;
  }
  if (m_Report.Find("first map") != nullptr && !m_Report.m_bReachedMap) {
    m_Report.m_bReachedMap = true;
    m_uMapFrame = m_uFrame;
  }
  if (m_bPlays && m_Report.m_bReachedMap) {
    if (m_uFrame - m_uMapFrame >= kMapFrames) {
      TakePicture("first map");
      return End();
    }
  } else if (m_bPlays) {
    const std::string message = UnexpectedMessage();
    if (!message.empty()) return GiveUp(message);
    if (m_uFrame - m_uLastProgress > kStuckFrames) {
      return GiveUp("no new screen for " + std::to_string(kStuckFrames) + " frames after " +
                    (m_Report.m_Screens.empty() ? std::string("the start") : m_Report.m_Screens.back().m_strName));
    }
  }
  if (m_nNext > 0 && !m_bPlayed) {
    const SStep& step = m_Steps[m_nNext - 1];
    if (step.m_Play == nullptr) {
      m_bPlayed = true;
    } else if (!step.m_Shown() || !step.m_Ready()) {
      m_uReadyFrames = 0;
    } else if (++m_uReadyFrames > kSettleFrames) {
      m_bPlayed = true;
      if (m_bPlays) {
        TakePicture(step.m_pName);
        step.m_Play();
      } else {
        // In a window the person at it acts: tell them the screen waits.
        std::printf("road: %s ready\n", step.m_pName);
        std::fflush(stdout);
      }
    }
  }
  if (!m_Inputs.empty() && m_Inputs.front()()) m_Inputs.pop_front();
}
