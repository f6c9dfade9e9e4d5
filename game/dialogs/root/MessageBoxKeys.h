#pragma once

// The game's boxes that wait for an answer, newest last. While one is
// listed, the answer keys of the window reach the newest: Return confirms,
// Escape closes (see GxSetMessageBoxKeyHandler). Main thread only.
class CKeyAnsweredBox {
 public:
  // confirm: the OK button; otherwise the close button.
  virtual void AnswerKey(bool confirm) = 0;

 protected:
  ~CKeyAnsweredBox() = default;
};

// Lists the box as the newest (moving it there when listed already).
void AddKeyAnsweredBox(CKeyAnsweredBox* box);
// Takes the box off the list; nothing when it is not listed.
void RemoveKeyAnsweredBox(CKeyAnsweredBox* box);
// The key handler: the newest listed box answers; false when none is.
bool AnswerNewestBoxByKey(bool confirm);
