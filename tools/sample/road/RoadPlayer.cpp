#include "tools/sample/road/RoadPlayer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/SmUILogo.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "extensions/gui/GxEditBox.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/platform/linux/GxPngWriter.h"
#include "gx/platform/linux/GxTextField.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"
#include "gx/scene/GxScheduler.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadNames.h"
#include "tools/sample/road/RoadOverlaps.h"
#include "tools/sample/road/RoadPictures.h"
#include "tools/sample/road/RoadTexts.h"
#include "tools/sample/road/RoadView.h"

namespace {

using namespace road;

gx::GxNode* Button(CSmUIXMLBase& dialog, const char* window, const char* name) {
  CSmUIXMLBase* parent = window != nullptr ? dialog.GetWindow(window) : &dialog;
  return parent != nullptr ? parent->GetMenuItem(name) : nullptr;
}

gx::GxNode* EditField(CSmUIXMLBase& dialog, const char* name) {
  CSmEditBox* box = dialog.GetTextInput(name);
  return box != nullptr ? box->GetEdit() : nullptr;
}

// What an edit box shows now.
std::string FieldText(CSmUIXMLBase& dialog, const char* name) {
  CSmEditBox* box = dialog.GetTextInput(name);
  return box != nullptr && box->GetText() != nullptr ? box->GetText() : "";
}

bool KitLoginShows() { return GetUI() != nullptr && Shows(GetUI()->m_UIKitLogin); }

// How far the player is after the service found the kit's keys expired: 1
// the kit's login left, 2 opened again.
int g_nKitKeysExpired = 0;

// The kit's login takes input: its loading box is gone and nothing is awaited.
bool KitLoginReady() {
  CSmUIXMLBase* loading = GetUI()->m_UIKitLogin.GetWindow("kit_loading");
  return loading != nullptr && !loading->isVisible() && !WaitingShows();
}

gx::GxNode* KitLoginButton() { return GetUI()->m_UIKitLogin.GetMenuItem("bt_kit_login"); }

// The text a window of the kit's login shows, while it shows.
std::string KitLoginText(const char* window, const char* name) {
  CSmUIXMLBase* box = GetUI()->m_UIKitLogin.GetWindow(window);
  CSmLabel* label = box != nullptr && box->isVisible() ? box->GetLabel(name) : nullptr;
  return label != nullptr && label->getString() != nullptr ? label->getString() : "";
}

// An edit box holds the platform's text field as its child, which edits
// while the box does.
bool IsEditing(gx::GxNode* box) {
  if (box->getChildren() == nullptr) return false;
  for (gx::GxObject* child : *box->getChildren()) {
    auto* field = dynamic_cast<gx::GxTextField*>(child);
    if (field != nullptr && field->isEditing()) return true;
  }
  return false;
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
  if (m_bReachedEnd && !m_strStop.empty()) {
    std::fprintf(out, "road: the stop %s was reached\n", m_strStop.c_str());
  } else if (m_bReachedMap && m_strStop.empty()) {
    std::fprintf(out, "road: the first map was reached\n");
  } else if (!m_strStuck.empty()) {
    std::fprintf(out, "road: stopped: %s\n", m_strStuck.c_str());
  }
  std::fflush(out);
}

CRoadPlayer::CRoadPlayer(SRoadReport& report, Clock::time_point start, bool plays, const SRoadStop* stop)
    : m_Report(report), m_Start(start), m_bPlays(plays), m_Steps(StepsToTheFirstMap()) {
  m_nFirstMapStep = m_Steps.size() - 1;
  if (stop == nullptr) return;
  m_Report.m_strStop = stop->m_strName;
  m_bUndrawn = m_bPlays && stop->m_pSignIn == nullptr && stop->m_pCharacterList == nullptr;
  const auto named = [this](const char* name) {
    return std::find_if(m_Steps.begin(), m_Steps.end(),
                        [name](const SRoadStep& step) { return std::string(step.m_pName) == name; });
  };
  if (stop->m_pSignIn != nullptr) {
    const std::vector<SRoadStep> signIn = stop->m_pSignIn();
    m_Steps.insert(m_Steps.erase(named("kit login"), named("kit login with new keys") + 1), signIn.begin(), signIn.end());
    m_nFirstMapStep = m_Steps.size() - 1;
  }
  if (stop->m_pCharacterList != nullptr) {
    const auto first = named("character list");
    const auto last = named("character creation");
    const std::vector<SRoadStep> characterList = stop->m_pCharacterList();
    m_Steps.insert(m_Steps.erase(first, last + 1), characterList.begin(), characterList.end());
    m_nFirstMapStep = m_Steps.size() - 1;
  }
  // A stop's screens count only once the first map was reached: the waiting
  // box of the login is not the stop's.
  for (SRoadStep step : stop->m_pSteps()) {
    step.m_Shown = [this, shown = step.m_Shown] { return m_Report.m_bReachedMap && shown(); };
    m_Steps.push_back(std::move(step));
  }
}

void CRoadPlayer::Start() {
  gx::GxGLSurface* surface = gx::GxGLSurface::shared();
  if (!m_strPictures.empty() && surface != nullptr) surface->setKeepFrames(true);
  gx::GxDirector* director = gx::GxDirector::sharedDirector();
  director->setDrawing(!m_bUndrawn);
  m_LastFrame = Clock::now();
  director->getScheduler()->scheduleSelector(gx::gxSelector(&CRoadPlayer::Tick), this, 0, false);
}

std::vector<SRoadStep> CRoadPlayer::StepsToTheFirstMap() {
  const auto always = [] { return true; };
  std::vector<SRoadStep> steps;
  steps.push_back({"logo", [] { return StartScreenShows<CSmUILogo>(); }, always, nullptr});
  steps.push_back({"update question", UpdateQuestionShows, always,
                   // Return, as in a window: the newest box's last button.
                   [](CRoadPlayer& player) { player.Queue([] { return gx::GxMessageBoxes::answerKey(true); }); }});
  // The start button counts once the server list is in and nothing is awaited.
  steps.push_back({"login dialog", [] { return GetUI() != nullptr && Shows(GetUI()->m_UILogin); },
                   [] {
                     CSmUILogin& login = GetUI()->m_UILogin;
                     return login.GetServerListTable().GetNumLines() > 0 &&
                            login.GetLoginState() == CSmUILogin::login_state_null && !WaitingShows();
                   },
                   [](CRoadPlayer& player) {
                     player.QueueTap([] { return Button(GetUI()->m_UILogin, nullptr, "bt_start"); });
                   }});
  // The kit's login, once its key handshake is answered: the player types the
  // kit account box to box and on to 登录, each tap with the keyboard up first
  // closing it; where the kit remembered an account and its password, 登录
  // alone. The kit's saved auto-login signs in without it.
  steps.push_back({"kit login", KitLoginShows, KitLoginReady, [](CRoadPlayer& player) {
                     CSmUIKitLogin& kit = GetUI()->m_UIKitLogin;
                     if (FieldText(kit, "edit_kit_name").empty() || FieldText(kit, "edit_kit_psw").empty()) {
                       player.QueueForm({{[] { return EditField(GetUI()->m_UIKitLogin, "edit_kit_name"); }, kAccount},
                                         {[] { return EditField(GetUI()->m_UIKitLogin, "edit_kit_psw"); }, kPassword}});
                       player.Queue([&player] {
                         player.TakePicture("kit account typed");
                         return true;
                       });
                     }
                     player.QueueTapPastKeyboard(KitLoginButton);
                   }});
  // The service found the kit's keys expired (they came from a service that
  // lost them): the kit's login says so ("…请退出重新登陆"), and the player
  // leaves it with its back button and opens it again with 开始游戏: it
  // fetches new keys as it appears, and 登录 signs in.
  g_nKitKeysExpired = 0;
  steps.push_back({"kit keys expired",
                   [] { return KitLoginShows() && KitLoginText("kit_info", "lab_kit_info").ends_with("请退出重新登陆"); },
                   KitLoginReady, [](CRoadPlayer& player) {
                     player.QueueTap([] { return GetUI()->m_UIKitLogin.GetMenuItem("bt_kit_back"); });
                     player.Queue([] { return (g_nKitKeysExpired = 1) > 0; });
                   }});
  steps.push_back({"login dialog for new keys",
                   [] { return g_nKitKeysExpired == 1 && !KitLoginShows() && Shows(GetUI()->m_UILogin); },
                   [] { return !WaitingShows(); },
                   [](CRoadPlayer& player) {
                     player.Queue([] { return (g_nKitKeysExpired = 2) > 0; });
                     player.QueueTap([] { return Button(GetUI()->m_UILogin, nullptr, "bt_start"); });
                   }});
  steps.push_back({"kit login with new keys", [] { return g_nKitKeysExpired == 2 && KitLoginShows(); }, KitLoginReady,
                   [](CRoadPlayer& player) { player.QueueTap(KitLoginButton); }});
  steps.push_back({"character list",
                   [] { return GetUI() != nullptr && Shows(GetUI()->m_UIListCharacterDlg); },
                   [] {
                     auto* enter = dynamic_cast<gx::GxMenuItem*>(
                         Button(GetUI()->m_UIListCharacterDlg, "jiaose_zi2_dlg", "bt_anniu1"));
                     return enter != nullptr && enter->isEnabled() && !WaitingShows();
                   },
                   [](CRoadPlayer& player) {
                     player.QueueTap([] { return Button(GetUI()->m_UIListCharacterDlg, nullptr, "bt_ren1"); });
                     player.QueueTap(
                         [] { return Button(GetUI()->m_UIListCharacterDlg, "jiaose_zi2_dlg", "bt_anniu1"); });
                   }});
  // Only a person in a window creates a character; the player waits for them.
  steps.push_back({"character creation", [] { return GetUI() != nullptr && Shows(GetUI()->m_UIPlayerCreate); },
                   [] { return !WaitingShows(); }, [](CRoadPlayer&) {}});
  steps.push_back({"loading", [] { return GetUI() != nullptr && Shows(GetUI()->m_UILoading); }, always,
                   nullptr});
  // The first map is pictured once the top bar's row has slid in.
  steps.push_back({"first map", MapShows, TopBarSettled, [](CRoadPlayer& player) {
                     if (NoticeShows()) {
                       player.QueueTap([] { return Button(GetUI()->m_UIGongGaoDlg, nullptr, "close_bt2"); });
                     }
                   }});
  return steps;
}

SRoadStep CRoadPlayer::StepOfTheRoad(const char* name, const char* renamed, std::function<bool()> when) {
  for (SRoadStep step : StepsToTheFirstMap()) {
    if (std::string(step.m_pName) != name) continue;
    step.m_pName = renamed;
    step.m_Shown = [shown = step.m_Shown, when = std::move(when)] { return when() && shown(); };
    return step;
  }
  return {renamed, [] { return false; }, [] { return false; }, nullptr};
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

void CRoadPlayer::QueueDragUp(const SDrag& drag) {
  Queue([drag] {
    gx::GxNode* handle = drag.m_Handle();
    if (handle == nullptr) return false;
    road::TouchDown(handle, 0, drag.m_Lift());
    return true;
  });
  // The finger's height above the handle's middle after `step` moves.
  const auto at = [drag](int step) { return drag.m_Lift() - drag.m_Travel() + drag.m_fStep * static_cast<float>(step); };
  for (int step = 1; step <= drag.m_nSteps; ++step) {
    Queue([drag, at, step] {
      road::TouchMove(drag.m_Handle(), 0, at(step));
      return true;
    });
  }
  if (drag.m_bHold) {
    Queue([drag, at] {
      road::TouchMove(drag.m_Handle(), 0, at(drag.m_nSteps));
      return true;
    });
  }
  Queue([drag, at] {
    road::TouchUp(drag.m_Handle(), 0, at(drag.m_nSteps));
    return true;
  });
}

void CRoadPlayer::QueueTapPastKeyboard(const std::function<gx::GxNode*()>& find) {
  auto closing = std::make_shared<bool>(false);
  Queue([find, closing] {
    gx::GxNode* node = find();
    if (node == nullptr) return false;
    *closing = gx::GxTextField::isKeyboardShown();
    if (*closing) road::TouchDown(node);
    return true;
  });
  Queue([find, closing] {
    gx::GxNode* node = *closing ? find() : nullptr;
    if (node != nullptr) road::TouchUp(node);
    return true;
  });
  QueueTap(find);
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

void CRoadPlayer::QueueForm(const std::vector<SFormBox>& boxes) {
  for (const SFormBox& box : boxes) {
    QueueTapPastKeyboard(box.m_Find);
    // Typed once the tapped box edits: the text goes to it alone.
    Queue([find = box.m_Find, text = box.m_strText] {
      gx::GxNode* node = find();
      if (node == nullptr || !IsEditing(node)) return false;
      road::Type(text);
      return true;
    });
  }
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
  gx::GxScene* scene = gx::GxDirector::sharedDirector()->getRunningScene();
  for (const std::string& line : TextBoxLines(scene, name)) std::printf("%s\n", line.c_str());
  for (const std::string& line : OverlapLines(scene, name)) std::printf("%s\n", line.c_str());
  for (const std::string& line : NameOverlapLines(scene, name)) std::printf("%s\n", line.c_str());
  for (const std::string& line : SeeThroughLines(scene, name)) std::printf("%s\n", line.c_str());
  for (const std::string& line : CloseButtonLines(scene, name)) std::printf("%s\n", line.c_str());
  for (const std::string& line : EmptyButtonLines(scene, name)) std::printf("%s\n", line.c_str());
  for (const std::string& line : ThroughLines(scene, name)) std::printf("%s\n", line.c_str());
  for (const std::string& line : OffScreenLines(scene, name)) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  const gx::GxGLSurface* surface = gx::GxGLSurface::shared();
  if (m_strPictures.empty() || surface == nullptr || surface->lastFrame().empty()) return;
  std::string file = name;
  std::replace(file.begin(), file.end(), ' ', '_');
  // A folder named on the command line that does not exist yet is made.
  std::error_code made;
  std::filesystem::create_directories(m_strPictures, made);
  const std::string path = m_strPictures + file + ".png";
  if (!gx::GxPngWriter::write(path, surface->getWidth(), surface->getHeight(), surface->lastFrame())) {
    std::fprintf(stderr, "road: the picture %s could not be written\n", path.c_str());
  }
}

void CRoadPlayer::GiveUp(const std::string& why) {
  m_Report.m_strStuck = why;
  End();
}

void CRoadPlayer::End() {
  m_bEnded = true;
  m_Inputs.clear();
  // The run's last frame is drawn: the client writes it out once it ends.
  gx::GxDirector::sharedDirector()->setDrawing(true);
  if (gx::GxGLSurface* surface = gx::GxGLSurface::shared()) surface->requestQuit();
}

void CRoadPlayer::Tick(float) {
  ++m_uFrame;
  if (m_bEnded) return;
  if (m_bUndrawn || m_bSparse) {
    // Game time keeps pace with the clock's, as on a screen: what the servers
    // answer comes after as many frames as there.
    const std::chrono::duration<double> frame(gx::GxDirector::sharedDirector()->getAnimationInterval());
    std::this_thread::sleep_until(m_LastFrame + std::chrono::duration_cast<Clock::duration>(frame));
    m_LastFrame = Clock::now();
  }
  // Typing waits for the keyboard, in a window as off screen.
  if (gx::GxTextField::isKeyboardShown() != m_bKeyboard) {
    m_bKeyboard = !m_bKeyboard;
    std::printf("road: keyboard %s\n", m_bKeyboard ? "shown" : "hidden");
    std::fflush(stdout);
  }
  if (!m_bPlays) TellStory();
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
  if (!m_Report.m_bReachedMap && m_nNext > m_nFirstMapStep) {
    m_Report.m_bReachedMap = true;
    // This frame is drawn: the map's first picture comes frames later.
    m_bUndrawn = false;
    m_bSparse = m_bPlays && !m_Report.m_strStop.empty();
    gx::GxDirector::sharedDirector()->setDrawing(true);
  }
  if (!m_Report.m_bReachedEnd && m_nNext == m_Steps.size()) {
    m_Report.m_bReachedEnd = true;
    m_uEndFrame = m_uFrame;
  }
  // The last screen is looked at a while after the player acted on it; the
  // road without a stop ends on the main screen at rest, its rows slid in.
  if (m_bPlays && m_Report.m_bReachedEnd && m_bPlayed && m_Inputs.empty()) {
    const SRoadStep& last = m_Steps.back();
    const unsigned looked = m_uFrame - m_uEndFrame;
    const bool settled = !m_Report.m_strStop.empty() || MainScreenShows() || looked >= kStuckFrames;
    if (looked >= LookFrames() && settled) {
      if (last.m_uLookFrames != 0 && !last.m_Ready()) {
        m_Report.m_bReachedEnd = false;
        return GiveUp(std::string(last.m_pName) + " passed before its picture");
      }
      TakePicture(last.m_pName);
      return End();
    }
  } else if (m_bPlays && !m_Report.m_bReachedEnd) {
    const bool boxExpected = m_nNext > 0 && m_Steps[m_nNext - 1].m_bMessageBox && m_Steps[m_nNext - 1].m_Shown();
    const std::string message = boxExpected ? std::string() : UnexpectedMessage();
    if (!message.empty()) return GiveUp(message);
    const unsigned stepStuck = m_nNext > 0 ? m_Steps[m_nNext - 1].m_uStuckFrames : 0;
    const unsigned stuck = stepStuck != 0 ? stepStuck : kStuckFrames;
    if (m_uFrame - m_uLastProgress > stuck) {
      return GiveUp("no new screen for " + std::to_string(stuck) + " frames after " +
                    (m_Report.m_Screens.empty() ? std::string("the start") : m_Report.m_Screens.back().m_strName));
    }
  }
  if (m_nNext > 0 && !m_bPlayed) {
    const SRoadStep& step = m_Steps[m_nNext - 1];
    if (step.m_Play == nullptr) {
      m_bPlayed = true;
    } else if (!step.m_Shown() || !step.m_Ready()) {
      m_uReadyFrames = 0;
    } else if (++m_uReadyFrames > kSettleFrames) {
      m_bPlayed = true;
      if (m_bPlays) {
        TakePicture(step.m_pName);
        step.m_Play(*this);
      } else {
        // In a window the person at it acts: tell them the screen waits.
        std::printf("road: %s ready\n", step.m_pName);
        std::fflush(stdout);
      }
    }
  }
  if (!m_Inputs.empty() && m_Inputs.front()()) m_Inputs.pop_front();
  if (m_bSparse) gx::GxDirector::sharedDirector()->setDrawing(PictureMayFollow());
}

void CRoadPlayer::TellStory() {
  if (GetUI() == nullptr) return;
  CSmUIGutTalk& talk = GetUI()->m_UIGutTalk;
  const bool shown = Shows(talk);
  // Each line starts typing; a tap on a line being typed completes it.
  if (talk.IsTyping()) m_bStoryLineTold = false;
  if (shown && !talk.IsTyping() && !m_bStoryLineTold) {
    for (const char* side : {"left", "right"}) {
      CSmUIXMLBase* window = talk.GetWindow(std::string("talk_dlg_") + side);
      if (window == nullptr || !window->isVisible()) continue;
      std::printf("road: story line typed %s\n", side);
      std::fflush(stdout);
      m_bStoryLineTold = true;
      break;
    }
  }
  if (m_bStoryShown && !shown) {
    std::printf("road: story over\n");
    std::fflush(stdout);
    m_bStoryLineTold = false;
  }
  m_bStoryShown = shown;
}

unsigned CRoadPlayer::LookFrames() const {
  const SRoadStep& last = m_Steps.back();
  return m_Report.m_strStop.empty() ? kMapFrames : last.m_uLookFrames != 0 ? last.m_uLookFrames : kStopEndFrames;
}

bool CRoadPlayer::PictureMayFollow() const {
  // A queued entry may take one; a step ready this long is acted on, its
  // picture taken, on the next frame if it stays ready.
  if (!m_Inputs.empty() || (m_nNext > 0 && !m_bPlayed && m_uReadyFrames >= kSettleFrames)) return true;
  return m_Report.m_bReachedEnd && m_uFrame + 1 - m_uEndFrame >= LookFrames();
}
