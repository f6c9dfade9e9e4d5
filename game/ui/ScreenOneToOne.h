#pragma once

// True when the screen shows the design resolution without scaling (set once
// by the application at launch, before any layout is built): the pictures of
// layouts then draw with nearest-neighbour filtering.
extern bool g_bScreenOneToOne;
