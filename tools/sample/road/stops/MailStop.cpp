// Stop "mail": on the first map the server has sent the mail counts, unread
// mail among them (the mail button's mark waits for the main screen to be
// shown again). The player taps the mail button; the mail
// dialog lists the server's eight mails with the newest, the gift with three
// items and silver, selected and read. The player takes its attachments,
// then taps the title of a mail read before, which opens that mail in the
// panel, and deletes it.
#include "extensions/gui/GxTableView.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/base/GxArray.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/servers/SampleGameMail.h"

namespace {

CMailDlg& MailDlg() { return GetUI()->m_MailDlg; }

bool MailDlgShows() { return GetUI() != nullptr && road::Shows(MailDlg()); }

// The mail of that id is held.
const SMailDBData* Held(unsigned long long id) {
  SMailDBData* mail = nullptr;
  return GetClientMailSystem().FindMail(id, mail) ? mail : nullptr;
}

// The title of the read mail's list row (its place in the list, largest id
// first), away from the row's envelope.
gx::GxNode* ReadMailTitle() {
  const int index = GetClientMailSystem().GetMailIndex(sample::kSampleReadMailID);
  CSmUIXMLScrollBase* list = MailDlg().GetScrollWindow("scroll_list");
  if (index < 0 || list == nullptr || list->GetTableView() == nullptr) return nullptr;
  gx::extension::GxTableViewCell* cell = list->GetTableView()->cellAtIndex(static_cast<unsigned>(index));
  if (cell == nullptr || cell->getChildren() == nullptr) return nullptr;
  for (gx::GxObject* child : *cell->getChildren()) {
    if (auto* window = dynamic_cast<CSmUIXMLBase*>(child)) return window->GetLabel("lab_YouJian_name");
  }
  return nullptr;
}

// The panel shows the read mail: its title and the selection are that mail's.
bool ReadMailInThePanel() {
  const SMailDBData* mail = Held(sample::kSampleReadMailID);
  CSmLabel* title = MailDlg().GetLabel("lab_name");
  return mail != nullptr && title != nullptr && title->getString() == GB18030ToUTF8(mail->m_Title) &&
         MailDlg().GetSelMail() == GetClientMailSystem().GetMailIndex(sample::kSampleReadMailID);
}

bool GiftHasItems() {
  const SMailDBData* gift = Held(sample::kSampleItemMailID);
  return gift != nullptr && gift->m_Items.size() == 3;
}

// The gift was read (its text came with its items) and its items left it.
bool GiftItemsTaken() {
  const SMailDBData* gift = Held(sample::kSampleItemMailID);
  return gift != nullptr && gift->m_IsRead != 0 && !gift->m_Content.empty() && gift->m_Items.empty();
}

std::vector<SRoadStep> MailSteps() {
  return {
      {"mail mark",
       [] {
         return road::MapShows() && !road::NoticeShows() && !MailDlgShows() &&
                GetClientMailSystem().GetUnreadNum() > 0;
       },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_youjian"); }); }},
      {"mail",
       [] {
         return MailDlgShows() && GetClientMailSystem().GetCurMailNum() == sample::kSampleMailCount && GiftHasItems();
       },
       [] { return true; },
       [](CRoadPlayer& player) {
         player.TakePicture("mail");
         player.QueueTap([] { return MailDlg().GetMenuItem("bt_LingQu"); });
       }},
      {"attachments taken", [] { return MailDlgShows() && GiftItemsTaken(); }, [] { return ReadMailTitle() != nullptr; },
       [](CRoadPlayer& player) { player.QueueTap(&ReadMailTitle); }},
      {"mail picked", [] { return MailDlgShows() && ReadMailInThePanel(); }, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return MailDlg().GetMenuItem("bt_ShanChu"); }); }},
      {"mail deleted",
       [] {
         return MailDlgShows() && Held(sample::kSampleReadMailID) == nullptr &&
                GetClientMailSystem().GetCurMailNum() == sample::kSampleMailCount - 1;
       },
       [] { return true; }, nullptr},
  };
}

const bool kMailRegistered =
    RegisterRoadStop({"mail", "opens the mail, takes the gift's attachments and deletes a read mail", &MailSteps});

}  // namespace
