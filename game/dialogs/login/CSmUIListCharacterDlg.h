#pragma once

#include <cstdint>

#include "game/protocol/LoginRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;

// The character list after a successful login: three slots, each with the
// character's figure sliding in, its level and name, or the empty-slot mark.
// The player enters the game with the selected character, deletes it after a
// confirmation, or creates one in an empty slot; back returns to the login
// dialog. It also takes the login server's creation and deletion replies.
class CSmUIListCharacterDlg : public CSmUIXMLBase {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kFigureTag = 10;

  CSmUIListCharacterDlg();
  ~CSmUIListCharacterDlg() override;

  bool BuildDlg();
  void onExit() override;

  virtual void OnEnterGame();
  virtual void OnDeleteCharacter();
  virtual void OnCreateCharacter();
  virtual void OnSelectPos0() { SelectPos(0); }
  virtual void OnSelectPos1() { SelectPos(1); }
  virtual void OnSelectPos2() { SelectPos(2); }
  virtual uint8_t getSelectCharacterPos() const { return m_bySelectPos; }
  virtual void setSelectCharacterPos(uint8_t pos) { m_bySelectPos = pos; }
  virtual void OnBack();

  void OnCharacterList(const SActCharacterInfoR& list);
  void OnCreateCharacterReply(const S_LS_C_CreateCharacter_Return& reply);
  void OnDeleteCharacterReply(uint8_t slot);
  void ShowFromCreate();
  const SActCharacterInfoR& GetCharacterInfo() const { return m_CharacterInfo; }

 private:
  bool HasCharacter(int slot) const;
  void SelectPos(uint8_t pos);
  void SelectDefaultSlot();
  void ShowNoCharacter();
  void RefreshLabels();
  void ShowSlotContents();
  void ShowModels();
  void OnSlotsFadedIn();
  // A figure reached its slot: it stands idle.
  void OnFigureArrived(gx::GxNode* button);
  void OnConfirmDelete();
  void EnterGame(uint8_t slot);
  void OpenCreation(uint8_t slot);
  void SetActionButtons(bool enter, bool remove, bool create);

  gx::GxMenuItem* m_pBtnEnter = nullptr;
  gx::GxMenuItem* m_pBtnDelete = nullptr;
  gx::GxMenuItem* m_pBtnCreate = nullptr;
  gx::GxMenuItem* m_pBtnModel[kSlots] = {};
  uint8_t m_bySelectPos = 0;
  CSmLabel* m_pLabLevel[kSlots] = {};
  CSmLabel* m_pLabName[kSlots] = {};
  gx::GxNode* m_pImgCreatePos[kSlots] = {};
  gx::GxNode* m_pWndSlot[kSlots] = {};
  gx::GxNode* m_pWndSelect[kSlots] = {};
  SActCharacterInfoR m_CharacterInfo;
  gx::GxPoint m_SlotPos[kSlots];
};

// The character list registered by its constructor; null before and after it.
CSmUIListCharacterDlg* GetListCharacterDlg();
