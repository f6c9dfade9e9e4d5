/*
 * Builds the sample tree in one of two ways: by running every writer in turn, or by copying a
 * finished tree and writing anew the files that depend on the ports. Both ways open one writer on
 * the resources folder and one on the web folder, and every step writes through one of these two.
 * The steps' results are not looked at one by one; success is read from both writers at the end.
 * The ports go only to the configuration and web steps, which is what makes the copy possible.
 */
#include "tools/sample/tree/SampleAfterBattleDialogs.h"
#include "tools/sample/tree/SampleTree.h"

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleBattleEffects.h"
#include "tools/sample/tree/SampleBattleHud.h"
#include "tools/sample/tree/SampleBattleScreen.h"
#include "tools/sample/tree/SampleChatDialogs.h"
#include "tools/sample/tree/SampleCommonImages.h"
#include "tools/sample/tree/SampleDialogs.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleFigures.h"
#include "tools/sample/tree/SampleFashionDialog.h"
#include "tools/sample/tree/SampleFortuneDialogs.h"
#include "tools/sample/tree/SampleHeroDialogs.h"
#include "tools/sample/tree/SampleActivityDialogs.h"
#include "tools/sample/tree/SampleLotteryDialogs.h"
#include "tools/sample/tree/SampleRewardDialogs.h"
#include "tools/sample/tree/SampleHomeDialogs.h"
#include "tools/sample/tree/SampleKeepingDialogs.h"
#include "tools/sample/tree/SampleBossDialogs.h"
#include "tools/sample/tree/SampleMallDialogs.h"
#include "tools/sample/tree/SampleVipDialogs.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleKit.h"
#include "tools/sample/tree/SampleLoginDialogs.h"
#include "tools/sample/tree/SampleMainDialogs.h"
#include "tools/sample/tree/SampleCompetitionDialogs.h"
#include "tools/sample/tree/SampleMailDialog.h"
#include "tools/sample/tree/SampleMainScreen.h"
#include "tools/sample/tree/SampleNoticeDialogs.h"
#include "tools/sample/tree/SampleMessageBoxes.h"
#include "tools/sample/tree/SampleNoticeTips.h"
#include "tools/sample/tree/SamplePayDialog.h"
#include "tools/sample/tree/SampleRoadPictures.h"
#include "tools/sample/tree/SampleRoleDialogs.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTaskDialogs.h"
#include "tools/sample/tree/SampleTeamInviteDialog.h"
#include "tools/sample/tree/SampleTutorialDialogs.h"
#include "tools/sample/tree/SampleServerSelection.h"
#include "tools/sample/tree/SampleSkillDialogs.h"
#include "tools/sample/tree/SampleBigHeroDialogs.h"
#include "tools/sample/tree/SampleSounds.h"
#include "tools/sample/tree/SampleGemDialogs.h"
#include "tools/sample/tree/SampleActivityWindow.h"
#include "tools/sample/tree/SampleExpeditionDialogs.h"
#include "tools/sample/tree/SampleStageDialog.h"
#include "tools/sample/tree/SampleStrengthenDialogs.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tree/SampleTips.h"
#include "tools/sample/tree/SampleTopBar.h"
#include "tools/sample/tree/SampleWeb.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// Makes the folder ready for a sub-folder's name to be appended: "out" becomes "out/", and "out/"
// stays. An empty folder stays empty, so the tree lands under the working directory; adding the
// slash would turn it into the root of the file system. The empty test must come first, as back()
// needs at least one character.
std::string FolderPath(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

// A new group of files needs its call in this list. If its content depends on the ports,
// CopySampleTree has to write it anew as well, or copied trees would keep the ports of the tree
// they came from.
bool WriteSampleTree(const std::string& folder, const SSamplePorts& ports) {
  const std::string root = FolderPath(folder);
  // For the folder "out" this writer works under "out/resources/".
  CSampleWriter resources(root + kSampleResources);
  WriteSampleConfig(resources, ports);
  WriteSampleTables(resources);
  WriteSampleScene(resources);
  WriteSampleSounds(resources);
  WriteSampleDialogs(resources);
  WriteSampleMessageBoxes(resources);
  WriteSampleLoginDialogs(resources);
  WriteSampleMainDialogs(resources);
  WriteSampleCommonImages(resources);
  WriteSampleServerSelection(resources);
  WriteSampleEffects(resources);
  WriteSampleBattleEffects(resources);
  WriteSampleBattleIntro(resources);
  WriteSampleFigures(resources);
  WriteSampleTips(resources);
  WriteSampleNoticeTips(resources);
  WriteSampleRoadPictures(resources);
  WriteSampleBattleScreen(resources);
  WriteSampleBattleHud(resources);
  WriteSampleTopBar(resources);
  WriteSampleMainScreen(resources);
  WriteSampleNoticeDialogs(resources);
  WriteSampleTaskDialogs(resources);
  WriteSampleTutorialDialogs(resources);
  WriteSampleRoleDialogs(resources);
  WriteSampleSkillDialogs(resources);
  WriteSampleItemTips(resources);
  WriteSampleItemDialogs(resources);
  WriteSampleStrengthenDialogs(resources);
  WriteSampleGemDialogs(resources);
  WriteSampleHeroDialogs(resources);
  WriteSampleBigHeroDialogs(resources);
  WriteSampleStageDialog(resources);
  WriteSampleActivityWindow(resources);
  WriteSampleExpeditionDialogs(resources);
  WriteSampleAfterBattleDialogs(resources);
  WriteSampleFashionDialog(resources);
  WriteSampleHomeDialogs(resources);
  WriteSamplePayDialog(resources);
  WriteSampleKeepingDialogs(resources);
  WriteSampleMallDialogs(resources);
  WriteSampleBossDialogs(resources);
  WriteSampleTeamInviteDialog(resources);
  WriteSampleActivityDialogs(resources);
  WriteSampleLotteryDialogs(resources);
  WriteSampleFortuneDialogs(resources);
  WriteSampleRewardDialogs(resources);
  WriteSampleVipDialogs(resources);
  WriteSampleMailDialog(resources);
  WriteSampleCompetitionDialogs(resources);
  WriteSampleChatDialogs(resources);
  WriteSampleKitView(resources);
  // The web server's files get a writer of their own, beside the resources and not inside them.
  CSampleWriter web(root + kSampleWeb);
  WriteSampleWeb(web, ports);
  // Asked only after both parts have run, so a failure among the resources does not keep the web
  // files from being attempted.
  return resources.Ok() && web.Ok();
}

// The copy comes first and the port files second. In the other order the copy would put the old
// ports back over the new ones.
bool CopySampleTree(const std::string& from, const std::string& folder, const SSamplePorts& ports) {
  std::error_code error;
  // Creates missing parent folders too, which the copy below would not do. A folder that already
  // exists is no error.
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // Overwriting lets a folder be used again for other ports; without it the first file already
    // there would end the copy with an error. Files in folder that have no counterpart in from
    // stay where they are.
    std::filesystem::copy(from, folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          error);
  }
  // Catches a failure of either step above, since the copy is skipped when the folder could not be
  // created. Nothing is rewritten then, and files copied before the failure remain.
  if (error) {
    std::fprintf(stderr, "sample tree: cannot copy %s to %s: %s\n", from.c_str(), folder.c_str(),
                 error.message().c_str());
    return false;
  }
  const std::string root = FolderPath(folder);
  CSampleWriter resources(root + kSampleResources);
  // Replaces the copied client configuration, which still names the ports the source tree was made
  // for.
  WriteSampleClientConfig(resources, ports);
  CSampleWriter web(root + kSampleWeb);
  // Likewise for the server list; the other web files stay as copied.
  WriteSampleServerList(web, ports);
  return resources.Ok() && web.Ok();
}
