#pragma once

#include <list>
#include <string>

#include "game/ui/CSmUIXMLBase.h"
#include "gx/base/GxGeometry.h"

class CSmLabel;
struct SSimpleComMsg;

// One queued message of the centre message bar.
struct SMessageInfo {
  std::string m_strText;  // GBK
  float m_fElapsed = 0;   // seconds moving; 0 while it waits
  float m_fDuration = 0;  // seconds to cross
  float m_fStartX = 0;    // where it enters
  float m_fEndX = 0;      // where it leaves
};

// The centre message bar ("ui_CenterMessage_top.layout"): the system notices
// run through it right to left, at most two at a time on two rows, in order
// of arrival; the second starts once the first has passed x = 0. A strip
// lies behind them while any message is queued. It also plays the one-shot
// effects the server asks for. A member of the UI root.
class CSmUICenterMessageTop : public CSmUIXMLBase {
 public:
  static constexpr float kMessageDuration = 15;
  // No notice shows in the new-player mission.
  static constexpr int kNoNoticeMission = 100;

  ~CSmUICenterMessageTop() override;

  // Clipped to its root window; schedules the frame step. False when the
  // layout does not build.
  bool BuildDlg();
  // Queues a GBK text; the first two take a row at once.
  void AddMessage(std::string text);
  // The frame step: moves the first two messages.
  void UpdateMessage(float dt);
  // Drops the front message; the next ones move up a row.
  void RemoveFirstMessage();
  // 37234: the effect of the first number at the bar's effect point, when
  // the record carries two numbers.
  void PlayEffect(const SSimpleComMsg& msg);

  const std::list<SMessageInfo>& GetMessages() const { return m_listMsg; }
  CSmLabel* GetRow(int row) const { return m_pMsgLabel[row]; }
  gx::GxNode* GetBackPic() const { return m_pBackPic; }
  float GetStartX() const { return m_fStartX; }
  float GetScrollWidth() const { return m_fScrollWidth; }

 private:
  void ShowOnRow(int row, const SMessageInfo& message, float x);

  CSmLabel* m_pMsgLabel[2] = {};
  gx::GxNode* m_pBackPic = nullptr;
  gx::GxPoint m_ptEffect;
  float m_fStartX = 0;
  float m_fScrollWidth = 0;
  std::list<SMessageInfo> m_listMsg;
};
