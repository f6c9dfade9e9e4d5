#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "game/ui/CSmUIXMLBase.h"

struct SGS2CCCBulletinInfo;

// One timed bulletin: shown again at most every interval seconds, for
// duration minutes after it was taken in. Times are seconds of the engine
// clock.
struct SClientFixBulletinInfo {
  SClientFixBulletinInfo() { Clear(); }
  // No id, due at once, living less than a minute, priority 3, no text.
  void Clear();

  int32_t m_nID;
  uint32_t m_nInterval;  // seconds
  int64_t m_tAdded;
  uint32_t m_nDuration;  // minutes
  int64_t m_tLastShown;
  uint8_t m_nPriority;  // smaller first
  std::string m_strText;  // GBK
};

// The scheduler of the timed bulletins the game server sends: once a second
// it shows the first due bulletin of its list, ordered by priority, as a
// centre-bar notice of the main screen. It has no window: a member of the UI
// root, used for its tick and its list. The one scheduler is reached with
// `GetBulletinPlatFormDlg`.
class CSmBulletinManage : public CSmUIXMLBase {
 public:
  // The kind of main-screen notice a bulletin is shown as (the centre bar).
  static constexpr int kNoticeKind = 2;

  CSmBulletinManage();
  ~CSmBulletinManage() override;
  CSmBulletinManage(const CSmBulletinManage&) = delete;
  CSmBulletinManage& operator=(const CSmBulletinManage&) = delete;

  // No layout: starts the one-second tick; true.
  bool BuildDlg();
  // 36231: every entry of the list, whatever its kind, joins the scheduler's
  // bulletins in place of a held one of the same id; nothing without a
  // scheduler.
  static void SetFixTimeBulletinList(const std::vector<SGS2CCCBulletinInfo>& list);
  // Inserts before the first bulletin of equal or greater priority value.
  void AddBulletin(const SClientFixBulletinInfo& bulletin);
  bool IsEmpty() const { return m_listBulletin.empty(); }
  // Drops the expired bulletins it walks past up to the first due one, and
  // shows that one; false when none is due.
  bool ShowNextBulletin();
  const std::list<SClientFixBulletinInfo>& GetBulletins() const { return m_listBulletin; }

 private:
  void OnTick(float dt);

  std::list<SClientFixBulletinInfo> m_listBulletin;
};

// The scheduler, or null before it is constructed and once it is destroyed.
CSmBulletinManage* GetBulletinPlatFormDlg();
