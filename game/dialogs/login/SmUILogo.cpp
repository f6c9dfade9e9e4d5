/*
 * Loads two optional logo pictures and plays their fades. BuildDlg has to run before ShowLogo,
 * which animates only the sprites that BuildDlg managed to make. The two fades are separate
 * actions, kept in order only by the delay that ShowLogo works out.
 */
#include "game/dialogs/login/SmUILogo.h"

#include "game/data/TextFormat.h"
#include "game/ui/ScreenFitting.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"

#include <string>

namespace {

constexpr char kImagesetFolder[] = "Images/ui_datafiles/imagesets/";

// The sprite of the picture in the imageset folder, added to parent; null
// when the picture does not exist.
gx::GxSprite* AddPicture(gx::GxNode* parent, const char* format) {
  gx::GxFileUtils* files = gx::GxFileUtils::sharedFileUtils();
  const std::string path = files->fullPathFromRelativePath(FormatToBuffer(format, kImagesetFolder));
  if (!files->isFileExist(path)) return nullptr;
  gx::GxSprite* sprite = gx::GxSprite::create(path.c_str());
  // An existing file may still yield no sprite, so callers test the result in either case.
  if (sprite) parent->addChild(sprite);
  return sprite;
}

}  // namespace

CSmUILogo::CSmUILogo() { SetTouchEnable(true); }

CSmUILogo::~CSmUILogo() = default;

bool CSmUILogo::BuildDlg() {
  const gx::GxSize screen = gx::GxDirector::sharedDirector()->getWinSize();
  m_pGameLogo = AddPicture(this, "%slogin_logo.png");
  if (m_pGameLogo) {
    m_pGameLogo->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
    m_pGameLogo->setPosition(gx::GxPoint(screen.width / 2 - g_ScreenOffset.x, screen.height / 2));
  }
  m_pChannelLogo = AddPicture(this, "%squdaologo.png");
  if (m_pChannelLogo) {
    m_pChannelLogo->setAnchorPoint(gx::GxPoint(0, 0));
    FitNodeToScreen(m_pChannelLogo);
    m_pChannelLogo->setPosition(gx::GxPoint(-g_ScreenOffset.x, g_ScreenOffset.y));
  }
  return true;
}

void CSmUILogo::ShowLogo(bool show) {
  setVisible(show);
  if (!show) return;
  float gameDelay = 0.01f;
  if (m_pChannelLogo) {
    m_pChannelLogo->setOpacity(0);
    m_pChannelLogo->runAction(gx::GxSequence::create(gx::GxFadeIn::create(0.5f), gx::GxDelayTime::create(2.0f),
                                                     gx::GxFadeOut::create(0.5f)));
    // The channel sequence takes 0.5 + 2.0 + 0.5 = 3.0 s, so this value must follow any change to
    // those durations. Without a channel logo the game logo starts after 0.01 s.
    gameDelay = 3.0f;
  }
  if (m_pGameLogo) {
    // Without this the logo would stand fully visible during the delay before its fade.
    m_pGameLogo->setOpacity(0);
    m_pGameLogo->runAction(gx::GxSequence::create(gx::GxDelayTime::create(gameDelay), gx::GxFadeIn::create(1.0f)));
  }
}
