#pragma once

class CSmUIXMLBase;

// The number badge of a window: a small layout ("ui_quan_dlg.layout") hung
// on the window as its child with tag 100030, built on first use, showing
// the count (at most 99) on a one- or two-digit background; nothing below 1.
// A count of 0 also stops the window's icon effect. The third argument has
// no effect.
void SetNumberBadge(CSmUIXMLBase* window, int count, bool);
