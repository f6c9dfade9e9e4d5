#pragma once

#include <functional>
#include <string>

namespace gx {
class GxNode;
}

namespace dialogkit {

// Puts a label of a built dialog (a layout's system-font or bitmap-font
// text) in its place, under the same name, kind, place and z-order, as a
// label that tells the listener every text it is given from now on, in
// order, changed or not: a test sees when the code under test redrew a
// dialog that looks its labels up by name, among its other records. The old
// label stays behind, nameless and hidden: a dialog that kept its pointer
// does not see the new one. Returns the new label; null (and nothing
// replaced) for a node that is no label.
gx::GxNode* WatchText(gx::GxNode* label, std::function<void(const std::string& text)> listener);

}  // namespace dialogkit
