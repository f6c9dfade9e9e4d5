/*
 * Keeps timed bulletins sorted by priority and puts at most one on the main screen per tick.
 * Incoming lists reach the live scheduler through a global pointer, and their entries are
 * converted and inserted in order. The tick walks from the front, erasing expired entries until it
 * meets a due one. Nothing is shown by itself until BuildDlg has started the tick.
 */
#include "game/dialogs/main/CSmBulletinManage.h"

#include <algorithm>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/BulletinRecords.h"
#include "gx/platform/GxTime.h"

namespace {

CSmBulletinManage* g_pBulletinManage = nullptr;

int64_t NowSeconds() {
  gx::GxTimeValue now;
  gx::GxTime::getTimeOfDay(&now, nullptr);
  return now.seconds;
}

}  // namespace

void SClientFixBulletinInfo::Clear() {
  m_nID = -1;
  m_nInterval = 0;
  m_tAdded = NowSeconds();
  m_nDuration = 0;
  m_tLastShown = 0;
  m_nPriority = 3;
  m_strText.clear();
}

CSmBulletinManage* GetBulletinPlatFormDlg() { return g_pBulletinManage; }

CSmBulletinManage::CSmBulletinManage() { g_pBulletinManage = this; }

CSmBulletinManage::~CSmBulletinManage() {
  // A later instance may have taken over the pointer, so it is cleared only while it still points
  // here.
  if (g_pBulletinManage == this) g_pBulletinManage = nullptr;
}

bool CSmBulletinManage::BuildDlg() {
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmBulletinManage::OnTick), 1.0f);
  return true;
}

void CSmBulletinManage::SetFixTimeBulletinList(const std::vector<SGS2CCCBulletinInfo>& list) {
  CSmBulletinManage* manage = GetBulletinPlatFormDlg();
  if (manage == nullptr) return;
  for (const SGS2CCCBulletinInfo& entry : list) {
    // The fresh record counts as never shown, so a re-sent bulletin is due at once and its
    // lifetime starts again.
    SClientFixBulletinInfo bulletin;
    bulletin.m_nID = static_cast<int32_t>(entry.m_BulletinID);
    bulletin.m_nDuration = entry.m_Value2;
    bulletin.m_nInterval = entry.m_Value3;
    bulletin.m_tAdded = NowSeconds();
    bulletin.m_nPriority = entry.m_Bytes[0];
    bulletin.m_strText = entry.m_strText;
    // A re-sent bulletin takes the place of the held one: a list that comes
    // again must not show its bulletins twice.
    manage->m_listBulletin.remove_if([&bulletin](const auto& held) { return held.m_nID == bulletin.m_nID; });
    manage->AddBulletin(bulletin);
  }
}

void CSmBulletinManage::AddBulletin(const SClientFixBulletinInfo& bulletin) {
  // Relies on the list being in ascending order and keeps it so: with 1, 2, 3 held, a new 2 goes
  // before the old 2.
  auto place = std::find_if(m_listBulletin.begin(), m_listBulletin.end(), [&bulletin](const auto& held) {
    return held.m_nPriority >= bulletin.m_nPriority;
  });
  m_listBulletin.insert(place, bulletin);
}

void CSmBulletinManage::OnTick(float) {
  if (!IsEmpty()) ShowNextBulletin();
}

bool CSmBulletinManage::ShowNextBulletin() {
  auto it = m_listBulletin.begin();
  int64_t now = 0;
  while (it != m_listBulletin.end()) {
    now = NowSeconds();
    // Whole minutes since it arrived (none while the clock reads earlier).
    const int64_t minutes = (now - it->m_tAdded) / 60;
    // A duration of 5 keeps the bulletin through second 359; at 360 six whole minutes have passed
    // and it is dropped.
    if (minutes > static_cast<int64_t>(it->m_nDuration)) {
      it = m_listBulletin.erase(it);
      continue;
    }
    // Never shown (0) is due at once, however young the engine clock is.
    if (it->m_tLastShown == 0 || static_cast<uint64_t>(now - it->m_tLastShown) >= it->m_nInterval) break;
    ++it;
  }
  if (it == m_listBulletin.end()) return false;
  // The interval runs from here even when there is no UI root to display the text.
  it->m_tLastShown = now;
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.AddSystemNotice(it->m_strText, kNoticeKind);
  return true;
}
