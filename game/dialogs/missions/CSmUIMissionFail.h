#pragma once

#include "game/ui/CSmUIXMLBase.h"

// The lost battle ("ui_mission_failure_dlg.layout"): it offers ways to grow
// stronger (strengthen equipment, comprehend skills, summon soul cards), each
// of which leaves the mission scene and has the map open its dialog; on a
// second loss in a row it opens the main screen's first-recharge offer too.
class CSmUIMissionFail : public CSmUIXMLBase {
 public:
  // What the map opens after the mission scene is left.
  enum EExitType : int { kExitStrengthen = 0, kExitSkills = 1, kExitSummon = 2, kExitNone = 255 };

  bool BuildDlg();

  void ShowFail(bool show, bool lostTwice);

  // Button handlers.
  void OnQiangHuaClicked();
  void OnCanWuClicked();
  void OnWuXingClicked();
  void OnZhaoHunClicked();
  void OnCloseClicked();
  // A touch that ends on the dialog outside its buttons hides it, ends the
  // running guide and leaves the mission scene.
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;

 private:
  // Hidden, and the mission scene left.
  void Leave();
  // Leaves the battle view and the mission, then sets the exit type.
  void LeaveFor(int exitType);
  // The common background that leaving an arena battle's view puts up,
  // taken away when no dialog opens on the map to stand on it.
  static void DropBattleBackground();
};
