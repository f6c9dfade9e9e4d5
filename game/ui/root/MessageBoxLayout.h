#pragma once

class CSmLabel;
class CSmUIXMLBase;

// The layout rules the message boxes share: a button row at y = 40 with the
// visible buttons spread over the box's width, the text above it and the box
// as tall as its text.

// Shows or hides bt_ok and bt_cancel on the button row and spreads the
// visible ones: two with three equal gaps, one in the middle. Returns the y
// of the text line: 50, or 70 + the height of bt_ok when bt_ok is shown.
float PlaceBoxButtons(CSmUIXMLBase* box, bool showOk, bool showCancel);

// Puts the label at y and resizes the box to its width and y + the
// label's rendered height + 50, stretching its background and frame.
void FitBoxToText(CSmUIXMLBase* box, CSmLabel* label, float y);
