#pragma once

// Lets the dialog framework show effects: installs the effect-player entries
// of the dialog hooks (an effect player built, playing at z-order 100 and
// kept when done; stopping one; a named looping frame effect, and changing
// it). The game installs them once at start.
void InstallDialogEffectHooks();
