#pragma once

#include <initializer_list>
#include <memory>

#include "game/dialogs/root/CSmUIBase.h"

namespace gx {
class GxNode;
class GxTestStage;
}  // namespace gx

namespace dialogkit {

// The UI root of a dialog test, so that dialogs reach each other through
// GetUI() as they do in the client. It is made with none of its dialogs
// built but those of the build steps named, and added to the parent given
// (the running scene, say) so that its built dialogs draw and take touches.
// It goes at the end of a frame, once the dialogs' touch handlers have let
// go of them.
class CTestRoot {
 public:
  explicit CTestRoot(gx::GxTestStage& stage, gx::GxNode* parent = nullptr, std::initializer_list<int> steps = {});
  ~CTestRoot();
  CTestRoot(const CTestRoot&) = delete;
  CTestRoot& operator=(const CTestRoot&) = delete;

  CSmUIBase& operator*() const { return *m_pUI; }
  CSmUIBase* operator->() const { return m_pUI.get(); }

 private:
  gx::GxTestStage& m_Stage;
  std::unique_ptr<CSmUIBase> m_pUI;
};

}  // namespace dialogkit
