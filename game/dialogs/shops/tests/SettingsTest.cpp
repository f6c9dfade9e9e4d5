// The settings: the sound switches kept in a real settings file and obeyed by
// the audio engine (OpenAL's null driver), and the hide-players choice told to
// the server once when the dialog closes with it changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/AudioEngine.h"
#include "audio/platform/AudioEngine.h"
#include "game/dialogs/shops/CSmUISettings.h"
#include "game/dialogs/shops/tests/ShopsFixture.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmScene.h"
#include "game/state/GameData.h"
#include "game/ui/SoundPlaying.h"
#include "game/ui/tests/SilentMp3.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

namespace shopstest {
namespace {

class SettingsTest : public ShopsTest {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment. The variable must be set
    // before the audio engine first opens a device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    ShopsTest::SetUp();
    m_Stage.Resources().write("Images/god_res/music/field.mp3", "");
    WriteMp3(m_Stage.Resources().file("Images/god_res/music/field.mp3"));
    m_SavedData = gx::gxDataFolder();
    gx::gxSetDataFolder(m_Writable.path());
    // The shared store outlives a test, so it is dropped after the folder changes; the next use
    // then opens the file in m_Writable.
    gx::GxUserDefault::purgeSharedUserDefault();
    g_GameData.m_sSettings.Clear();
    m_pDlg = NewDialog<CSmUISettings>(2);
    // Taking the messages empties the recorder, so the tests count only what is sent after the
    // build.
    Sent();
  }
  // Undoes SetUp's global changes: the audio engine ends, and the store is dropped before the old
  // data folder returns, so later tests don't inherit this one's settings.
  void TearDown() override {
    gxaudio::AudioEngine::end();
    gx::GxUserDefault::purgeSharedUserDefault();
    gx::gxSetDataFolder(m_SavedData);
    g_GameData.m_sSettings.Clear();
    ShopsTest::TearDown();
  }
  // Calls the dialog's callback directly instead of sending a touch, so it doesn't depend on the
  // button being visible.
  void Press(const char* name) { m_pDlg->menuCallback(m_pDlg->GetMenuItem(name)); }
  bool ButtonShown(const char* name) { return Shown(m_pDlg->GetMenuItem(name)); }
  static bool MusicPlaying() { return gxaudio::platform::AudioEngine::sharedEngine()->isBackgroundMusicPlaying(); }
  // The settings file as written, read by a fresh store.
  static bool KeptMusic() {
    // Dropping the store forces a read from the file. The default is true, so a false result can
    // only come from a stored value.
    gx::GxUserDefault::purgeSharedUserDefault();
    return gx::GxUserDefault::sharedUserDefault()->getBoolForKey("bg_music", true);
  }
  // Builds the expected message through the same record writer, with the choice as its single
  // integer, so a match covers the id and the exact payload.
  static dialogkit::SSentMsg HideChoice(int hide) {
    SSimpleComMsg msg;
    msg.AddInt(hide);
    const CMemoryBuffer bytes = WriteRecord(msg);
    return {NMSG_C_GS_SETTING_HideOtherPlayers, std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetLength())};
  }
  // Sent empties the recorder, so a second call counts only messages sent since the first;
  // messages that don't match are dropped too.
  int SentChoices(int hide) {
    int count = 0;
    for (const dialogkit::SSentMsg& msg : Sent()) {
      const dialogkit::SSentMsg want = HideChoice(hide);
      if (msg.m_nId == want.m_nId && msg.m_Payload == want.m_Payload) ++count;
    }
    return count;
  }

  TempFolder m_Writable;
  std::string m_SavedData;
  // Normally the dialog SetUp builds. The close-all test points it at the root's own settings, so
  // that Press and ButtonShown act on those.
  CSmUISettings* m_pDlg = nullptr;
};

TEST_F(SettingsTest, AFirstStartShowsMusicAndEffectsOn) {
  MakeRoot();  // whose top bar the settings hide
  m_pDlg->setVisible(true);
  EXPECT_TRUE(ButtonShown("bt_YinYueOn"));
  EXPECT_FALSE(ButtonShown("bt_YinYueOff"));
  EXPECT_TRUE(ButtonShown("bt_YinXiaoOn"));
  EXPECT_TRUE(ButtonShown("bt_PBWJ_Off"));
  EXPECT_FALSE(ButtonShown("bt_PBWJ_On"));
  EXPECT_EQ(m_Log, (Log{"bar hidden", "bar hidden"})) << "the root's full background's, then the settings' own";
}

TEST_F(SettingsTest, MusicOffIsKeptStopsTheMusicAndSurvivesARestart) {
  auto* scene = new CSmScene();
  scene->SetBgMusicName("field.mp3");
  m_pDlg->setVisible(true);
  PlayBgMusic("field.mp3", true);
  // Makes sure that music really runs, or the silence checked after the press would prove nothing.
  ASSERT_TRUE(MusicPlaying());
  // A button shows the present state, so pressing the On button switches off and brings up its Off
  // partner.
  Press("bt_YinYueOn");
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(g_GameData.m_sSettings.m_nMusicOn, 0);
  EXPECT_TRUE(ButtonShown("bt_YinYueOff"));
  EXPECT_FALSE(KeptMusic());
  // The next start reads the switch off: the scene's music stays silent.
  g_GameData.m_sSettings.m_nMusicOn = gx::GxUserDefault::sharedUserDefault()->getBoolForKey("bg_music", true) ? 1 : 0;
  PlayBgMusic("field.mp3", true);
  EXPECT_FALSE(MusicPlaying());
  m_pDlg->setVisible(true);
  EXPECT_TRUE(ButtonShown("bt_YinYueOff"));
  // On again: the scene's music plays at once.
  Press("bt_YinYueOff");
  EXPECT_TRUE(MusicPlaying());
  EXPECT_TRUE(KeptMusic());
  Press("bt_YinXiaoOn");
  EXPECT_EQ(g_GameData.m_sSettings.m_nSoundEffectOn, 0);
  // Drops the store so that the effects switch, too, is read back from the file rather than from
  // memory.
  gx::GxUserDefault::purgeSharedUserDefault();
  EXPECT_FALSE(gx::GxUserDefault::sharedUserDefault()->getBoolForKey("sound_effect", true));
  // The scene was made with new and belongs to the test, which gives up its reference once cleanup
  // has run.
  scene->cleanup();
  scene->release();
}

TEST_F(SettingsTest, AChangedHidePlayersChoiceIsSentOnceWhenTheDialogCloses) {
  m_pDlg->setVisible(true);
  // Two presses bring the choice back to where it began, so closing has no change to send.
  Press("bt_PBWJ_Off");
  Press("bt_PBWJ_On");
  Press("close_bt");
  EXPECT_TRUE(Sent().empty());
  m_pDlg->setVisible(true);
  Press("bt_PBWJ_Off");
  EXPECT_TRUE(ButtonShown("bt_PBWJ_On"));
  // The button already shows the new choice, but the game data keeps the old one until the dialog
  // closes; after close_bt it is 1.
  EXPECT_EQ(g_GameData.m_sSettings.m_nHideOtherPlayers, 0);
  Press("close_bt");
  EXPECT_EQ(SentChoices(1), 1);
  EXPECT_EQ(g_GameData.m_sSettings.m_nHideOtherPlayers, 1);
  // Opening and hiding again without a press sends nothing, because the choice now equals the kept
  // one.
  m_pDlg->setVisible(true);
  m_pDlg->setVisible(false);
  EXPECT_TRUE(Sent().empty());
}

// The top bar's close-all hides the UI root's settings, which report as
// their close button does.
TEST_F(SettingsTest, CloseAllReportsTheChoiceLikeTheCloseButton) {
  CSmUIBase& ui = MakeRoot({kSettingsStep});
  // The root owns this dialog, and CloseAllDlgs reaches it there; the one from SetUp stands
  // outside the root.
  m_pDlg = &ui.m_UISettings;
  ASSERT_TRUE(m_pDlg->IsBuild());
  m_pDlg->setVisible(true);
  Press("bt_PBWJ_Off");
  ui.m_UIMainUp.CloseAllDlgs();
  EXPECT_EQ(SentChoices(1), 1);
  EXPECT_FALSE(m_pDlg->isVisible());
}

}  // namespace
}  // namespace shopstest
