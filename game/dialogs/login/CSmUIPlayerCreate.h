#pragma once

#include <cstdint>

#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmEditBox;
class CSmUIImageZoom;

// Character creation in an empty slot of the character list: one of three
// classes with its figure, name picture and description, a name of up to 8
// characters typed or drawn at random, and the creation request to the login
// server (its reply goes to the character list).
class CSmUIPlayerCreate : public CSmUIXMLBase {
 public:
  static constexpr int kClasses = 3;
  static constexpr int kNameLength = 8;

  CSmUIPlayerCreate();
  ~CSmUIPlayerCreate() override;

  bool BuildDlg();
  void SetSlot(uint8_t slot) { m_bySlot = slot; }
  uint8_t GetSlot() const { return m_bySlot; }
  // Builds on first use, draws a class, a sex and a name, and shows itself.
  void ShowDlg();
  void OnCreateFailed();

  void OnSelClass0() { OnSelClass(0); }
  void OnSelClass1() { OnSelClass(1); }
  void OnSelClass2() { OnSelClass(2); }
  void SelectClass(int index);
  void RandomName();
  void OnCreate();
  void OnBack();

  uint8_t GetSex() const { return m_bySex; }
  uint8_t GetClass() const { return m_byClass; }
  CSmEditBox* GetNameEdit() const { return m_pEditName; }

 private:
  void OnSelClass(int index);

  uint8_t m_bySex = 1;
  gx::GxNode* m_pImgActor[kClasses] = {};
  CSmEditBox* m_pEditName = nullptr;
  uint8_t m_bySlot = 0;
  uint8_t m_byClass = 1;
  gx::GxMenuItem* m_pBtnSel[kClasses] = {};
  CSmUIImageZoom* m_pImgText[kClasses] = {};
  gx::GxNode* m_pImgName[kClasses] = {};
  gx::GxNode* m_pImgClass[kClasses] = {};
  float m_ClassPosX[kClasses] = {};
  float m_ClassPosY[kClasses] = {};
};

// The creation dialog registered by its constructor; null before and after it.
CSmUIPlayerCreate* GetPlayerCreateDlg();
