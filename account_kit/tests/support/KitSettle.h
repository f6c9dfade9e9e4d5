#pragma once

namespace kittest {

// Ends what a test of the kit left running: the stacks of kit screens on view
// are dismissed, every request ends and the main queue runs what they handed
// it, so that no screen or reply outlives the test.
void SettleKit();

}  // namespace kittest
