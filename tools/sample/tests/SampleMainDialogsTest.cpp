// The common dialogs on the generated tree: the waiting box, the loading
// screen and the notice dialog built from their sample layouts and drawn on
// a 960 × 640 off-screen stage. With ORLYX_SAMPLE_DIALOGS_PNG naming a folder,
// each picture is written there (waiting.png, loading.png, notice.png) to be
// looked at.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/CAtEffectMng.h"
#include "game/data/CTextTable.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/dialogs/main/CSmUILoading.h"
#include "game/dialogs/main/CSmUIMessageWaiting.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "tools/sample/tree/SampleMainDialogs.h"
#include "tools/sample/tree/SampleWeb.h"
#include "tools/sample/tests/SampleDialogFixture.h"
#include "tools/sample/tree/SampleTree.h"

using namespace sample;

namespace {

class SampleMainDialogsTest : public SampleDialogFixture {
 protected:
  void SetUp() override {
    SampleDialogFixture::SetUp();
    if (HasFatalFailure()) return;
    LoadEffects();
    if (HasFatalFailure()) return;
    GetTextTable().LoadTableFile("Images/god_res/dataTable/Text.txt");
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
  }
  void TearDown() override {
    g_GameData.m_LoadingTipRange = SLoadingTipRange{};
    SampleDialogFixture::TearDown();
  }
};

TEST_F(SampleMainDialogsTest, TheWaitingBoxDimsTheScreenAndSpinsOnceItsPanelShows) {
  auto* box = m_Stage.Add<CSmUIMessageWaiting>(30);
  ASSERT_TRUE(box->BuildDlg());
  box->ShowWaiting(true);
  m_Stage.Stage().frames(90, 1.0 / 60);  // the fifth 0.2 s tick has passed
  ASSERT_TRUE(box->GetRootWnd()->isVisible());
  ASSERT_NE(box->FindWnd("icon_pos")->getChildByTag(100010), nullptr);
  WritePng("waiting.png");
  EXPECT_EQ(Pixel(100, 100), (std::vector<int>{0, 0, 0}));  // the mask over an empty scene
}

TEST_F(SampleMainDialogsTest, TheLoadingScreenShowsATipTheLogoOneAdAndItsBar) {
  g_GameData.m_LoadingTipRange = {kLoadingTips[0], kLoadingTips[2]};
  auto* loading = m_Stage.Add<CSmUILoading>(100);
  ASSERT_TRUE(loading->BuildDlg());
  loading->setVisible(true);
  loading->SetProgress(60);
  m_Stage.Stage().frames(30, 1.0 / 60);
  EXPECT_NE(loading->GetEndMarker(), nullptr);
  EXPECT_NE(std::string(loading->GetLabel("lab_TiShi")->getString()).find("小提示"), std::string::npos);
  WritePng("loading.png");
  const std::vector<int> bar = Pixel(300, 575);  // inside the filled part of the bar
  EXPECT_GT(bar[1], bar[0]);
  EXPECT_GT(bar[1], bar[2]);
}

TEST_F(SampleMainDialogsTest, TheNoticeDialogShowsTheServedNoticeInThreeTabs) {
  auto* notice = m_Stage.Add<CSmUIGongGaoDlg>(8);
  ASSERT_TRUE(notice->BuildDlg());
  notice->setVisible(false);
  notice->SetText(m_Stage.Resources().read(std::string(kSampleWeb) + kNoticeFile));
  notice->ParseNotices("");
  ASSERT_EQ(notice->GetNotices().size(), 3u);
  notice->SelectNotice(1);
  notice->ShowDlg(true);
  m_Stage.Stage().frames(2, 1.0 / 60);
  WritePng("notice.png");
  EXPECT_TRUE(notice->isVisible());
}

}  // namespace
