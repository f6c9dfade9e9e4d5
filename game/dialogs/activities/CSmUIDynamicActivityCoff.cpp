/*
 * Puts factor badges on nodes of other dialogs and updates them from the player's factors.
 * AttachTo creates a badge hidden and enters it in a global map by kind;
 * ShowDynamicActivityCoffBadges later walks that map to show, rewrite or hide them. The node tree
 * keeps the badges alive, so the map holds plain pointers and the destructor has to remove them.
 */
#include "game/dialogs/activities/CSmUIDynamicActivityCoff.h"

#include "game/data/CommonFunctions.h"
#include "game/data/TextFormat.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/ui/CreateLayer.h"
#include "game/ui/LabelText.h"
#include "gx/platform/GxLog.h"

std::map<uint16_t, CSmUIDynamicActivityCoff*> g_DynamicActivityCoffMap;

namespace {

constexpr uint8_t kDiscountPicture = 0;
constexpr uint8_t kMultiplePicture = 1;
// This is a badge kind for AttachTo, while the two values above are picture choices for SetKind.
// The numbers do not match: badge kind 1 gets the discount picture 0.
constexpr uint8_t kMultipleBadge = 2;

}  // namespace

CSmUIDynamicActivityCoff* CSmUIDynamicActivityCoff::create() { return CreateLayer<CSmUIDynamicActivityCoff>(); }

CSmUIDynamicActivityCoff::~CSmUIDynamicActivityCoff() {
  for (auto it = g_DynamicActivityCoffMap.begin(); it != g_DynamicActivityCoffMap.end();) {
    // The search goes by pointer, not by kind, so a badge that was replaced in the map does not
    // remove its successor. Erase returns the next entry, which keeps the loop valid.
    it = it->second == this ? g_DynamicActivityCoffMap.erase(it) : std::next(it);
  }
}

bool CSmUIDynamicActivityCoff::BuildDlg() {
  if (!BuildByXml("ui_CoffSub_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  return true;
}

void CSmUIDynamicActivityCoff::AttachTo(gx::GxNode* node, uint8_t kind) {
  if (node == nullptr) return;
  CSmUIDynamicActivityCoff* badge = create();
  if (badge == nullptr) return;
  badge->BuildDlg();
  badge->setVisible(false);
  node->addChild(badge, 100);
  // An earlier badge of the kind stays on its node but gets no more updates.
  g_DynamicActivityCoffMap[kind] = badge;
  const gx::GxSize& area = node->getContentSize();
  const gx::GxSize& own = badge->getContentSize();
  if (kind == kMultipleBadge) {
    badge->SetKind(kMultiplePicture);
    badge->setPosition(gx::GxPoint(area.width - own.height / 2, 0));
  } else if (kind == 0 || kind == 1) {
    badge->SetKind(kDiscountPicture);
    // A badge of 40 by 30 on a node of 200 by 100 goes to (160, 70).
    badge->setPosition(gx::GxPoint(area.width - own.width, area.height - own.height));
  }
}

void CSmUIDynamicActivityCoff::SetKind(uint8_t choice) {
  if (choice != kDiscountPicture && choice != kMultiplePicture) return;
  if (gx::GxNode* discount = GetImage("pic_zhe")) discount->setVisible(choice == kDiscountPicture);
  if (gx::GxNode* multiple = GetImage("pic_bei")) multiple->setVisible(choice == kMultiplePicture);
}

void CSmUIDynamicActivityCoff::SetCoff(float coff) {
  const double c = coff;
  std::string text;
  if (coff < 1.0f) {
    const int tenths = ROUND(c * 10);
    // Rounding at two precisions tells whether a decimal is needed: 0.8 gives 8 and 80, so "8";
    // 0.85 gives 9 and 85, which do not agree, so "8.5". The branch below does the same with whole
    // numbers.
    text = tenths * 10 == ROUND(c * 100) ? FormatToString("%d", tenths)
                                          : FormatToString("%.1f", static_cast<double>(coff * 10.0f));
  } else {
    const int whole = ROUND(c);
    text = whole * 10 == ROUND(c * 10) ? FormatToString("%d", whole) : FormatToString("%.1f", c);
  }
  SetLabelBMFontText(GetLabelBMFont("lbl_right_name_0"), "%s", text.c_str());
}

void ShowDynamicActivityCoffBadges(const SPlayerCoff& factors) {
  for (const auto& [kind, badge] : g_DynamicActivityCoffMap) {
    // The factor calls take 8 bits; without this test key 256 would be read as kind 0.
    if (kind > UINT8_MAX) continue;
    float factor = 1.0f;
    if (factors.GetBadgeFactor(static_cast<uint8_t>(kind), factor)) {
      badge->setVisible(true);
      badge->SetCoff(factor);
    } else if (factors.IsBadgeFactorNeutral(static_cast<uint8_t>(kind))) {
      // The activity is over: a gain the player no longer gets is not shown.
      badge->setVisible(false);
    }
  }
}
