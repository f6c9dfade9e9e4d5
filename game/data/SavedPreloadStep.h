#pragma once

// The preload step the file utilities have saved; 3 (all preloaded) without
// them.
int GetSavedPreloadStep();
