#pragma once

#include "gx/base/GxObject.h"

class CSmLabel;
class CSmUIXMLBase;

// The layout rules the message boxes share: a button row at y = 40 with the
// visible buttons spread over the box's width, the text above it and the box
// as tall as its text.

// Builds the box's layout and registers the handlers of bt_close, bt_cancel
// and bt_ok. False, with "BuildByXml failed!" in the log, when the layout
// cannot be built.
bool BuildBox(CSmUIXMLBase* box, const char* layout, gx::SEL_CALLFUNC onClose, gx::SEL_CALLFUNC onCancel,
              gx::SEL_CALLFUNC onOk);

// Before a box shows: false, with a log line naming the caller, when the
// box is not built (it would show nothing yet swallow every touch); else
// the box's parent reorders it to the z-order.
bool PrepareToShow(CSmUIXMLBase* box, const char* caller, int zOrder);

// Shows or hides bt_ok and bt_cancel on the button row and spreads the
// visible ones: two with three equal gaps, one in the middle. Returns the y
// of the text line: 50, or 70 + the height of bt_ok when bt_ok is shown.
float PlaceBoxButtons(CSmUIXMLBase* box, bool showOk, bool showCancel);

// Puts the label at y and resizes the box to its width and y + the
// label's rendered height + 50, stretching its background and frame.
void FitBoxToText(CSmUIXMLBase* box, CSmLabel* label, float y);
