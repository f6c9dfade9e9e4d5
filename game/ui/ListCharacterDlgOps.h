#pragma once

struct SActCharacterInfoR;
struct S_LS_C_CreateCharacter_Return;

// What the login-server replies ask of the character list dialog. The dialog
// implements it and hands itself to the router while it exists
// (CNetMessageProcessor::SetListCharacterDlg).
class CListCharacterDlgOps {
 public:
  virtual ~CListCharacterDlgOps() = default;

  virtual void setVisible(bool visible) = 0;
  virtual void OnNetReturn_CharacterList(SActCharacterInfoR& list) = 0;
  virtual void OnNetReturn_CreateCharacter(S_LS_C_CreateCharacter_Return& reply) = 0;
  // A slot from 0 to 2 is now empty.
  virtual void OnNetReturn_DeleteCharacter(int slot) = 0;
};
