/*
 * Makes the window through CreateLayer, as its base class does.
 */
#include "game/ui/CSmUIScrollChangeWnd.h"

#include "game/ui/CreateLayer.h"

CSmUIScrollChangeWnd* CSmUIScrollChangeWnd::create() { return CreateLayer<CSmUIScrollChangeWnd>(); }
