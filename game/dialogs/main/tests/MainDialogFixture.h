/*
 * Supplies the window descriptions and the stage that dialog tests build on. The helpers turn a
 * name and the left, top, right and bottom edges into a window record with default pictures from
 * the test imageset; a test gathers such records, writes them as a layout file and then builds its
 * dialog from it. The imageset is written and loaded during set-up, before any test body runs,
 * because the records refer to its pictures by name.
 */
#pragma once

// The common dialogs' tests: a dialog stage with the test imageset and the
// dialogs' layouts written by each test.

#include <gtest/gtest.h>

#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/state/GameData.h"

namespace maintest {

using dialogkit::SWnd;
using dialog_test::Plain;

inline SWnd Text(const std::string& name, int l, int t, int r, int b, const std::string& text = "x") {
  return SWnd{dialog_test::kText, name, l, t, r, b, {{"Text", text}}};
}
inline SWnd Image(const std::string& name, int l, int t, int r, int b, const char* image = "set:T image:blue") {
  return SWnd{dialog_test::kImage, name, l, t, r, b, {{"Image", image}}};
}
// The bar's picture travels in the Tooltip property, unlike the other helpers' image properties.
inline SWnd Bar(const std::string& name, int l, int t, int r, int b) {
  return SWnd{"WindowsLook/HorizontalScrollbar", name, l, t, r, b, {{"Tooltip", "set:T image:bar"}}};
}
inline SWnd Button(const std::string& name, int l, int t, int r, int b, const std::string& text = "") {
  std::vector<std::pair<std::string, std::string>> properties = {{"NormalImage", "set:T image:blue"},
                                                                 {"PushedImage", "set:T image:green"}};
  // An empty caption leaves the Text property out altogether.
  if (!text.empty()) properties.emplace_back("Text", text);
  return SWnd{dialog_test::kImageButton, name, l, t, r, b, properties};
}

class MainDialogTest : public testing::Test {
 protected:
  // A derived fixture calls this before it builds a dialog.
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;  // button clicks stay silent
    dialogkit::WriteImageset(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
  }

  void WriteLayout(const std::string& name, const std::vector<SWnd>& tops) {
    dialogkit::WriteLayout(m_Stage.Resources(), name, tops);
  }
  // count ticks of the given length.
  void Step(float seconds, int count = 1) { m_Stage.Stepper().Step(seconds, count); }

  dialogkit::CDialogStage m_Stage;
};

}  // namespace maintest
