/*
 * Sets up the off-screen engine for a dialog test and tears it down again. The constructor points
 * the bundle at the test's folder before it starts the scene, then ties the scheduler stepper to
 * the stage's clock. If the stage does not open it stops early, leaving scene and stepper null, so
 * a test checks IsOpen() before it uses either.
 */
#include "game/dialogs/tests/support/DialogStage.h"

#include <fstream>

#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/ImageFixtures.h"

namespace dialogkit {

CDialogStage::CDialogStage(int width, int height) : m_Stage(width, height), m_nWidth(width), m_nHeight(height) {
  gx::gxSetBundleFolder(m_Resources.path());
  if (!m_Stage.isOpen()) return;
  gx::GxDirector* director = m_Stage.director();
  director->setProjection(gx::kGxDirectorProjection2D);
  m_pScene = gx::GxScene::create();
  director->runWithScene(m_pScene);
  m_Stage.frame(0);
  m_pStepper = std::make_unique<CSchedulerStepper>(director->getScheduler(), m_Stage.clock());
}

CDialogStage::~CDialogStage() {
  // Runs before the members are destroyed, so objects the pool releases go while the stage still
  // exists.
  gx::GxPoolManager::sharedPoolManager()->pop();
  gx::gxSetBundleFolder("");
}

bool CDialogStage::LoadImagesets() { return GetImagesetMng()->LoadImagesets(); }

void CDialogStage::AddToScene(gx::GxNode* node, int zOrder) { m_pScene->addChild(node, zOrder); }

bool CDialogStage::WritePng(const std::string& path) {
  m_Stage.frame(0);
  gx::test::Bytes pixels = m_Stage.pixels();
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // as the screen shows it
  const gx::test::Bytes png =
      gx::test::pngFile(static_cast<unsigned>(m_nWidth), static_cast<unsigned>(m_nHeight), pixels);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace dialogkit
