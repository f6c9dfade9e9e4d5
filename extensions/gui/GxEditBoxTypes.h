#pragma once

namespace gx::extension {

// What kind of text an edit box takes (the keyboard offered for it).
enum GxEditBoxInputMode {
  kGxEditBoxInputModeAny = 0,
  kGxEditBoxInputModeEmailAddr = 1,
  kGxEditBoxInputModeNumeric = 2,
  kGxEditBoxInputModePhoneNumber = 3,
  kGxEditBoxInputModeUrl = 4,
  kGxEditBoxInputModeDecimal = 5,
  kGxEditBoxInputModeSingleLine = 6,
};

// How the text is treated: masked, not corrected, or capitalised.
enum GxEditBoxInputFlag {
  kGxEditBoxInputFlagPassword = 0,
  kGxEditBoxInputFlagSensitive = 1,
  kGxEditBoxInputFlagInitialCapsWord = 2,
  kGxEditBoxInputFlagInitialCapsSentence = 3,
  kGxEditBoxInputFlagInitialCapsAllCharacters = 4,
};

// The label of the keyboard's return key.
enum GxKeyboardReturnType {
  kGxKeyboardReturnTypeDefault = 0,
  kGxKeyboardReturnTypeDone = 1,
  kGxKeyboardReturnTypeSend = 2,
  kGxKeyboardReturnTypeSearch = 3,
  kGxKeyboardReturnTypeGo = 4,
};

}  // namespace gx::extension
