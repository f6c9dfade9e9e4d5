// Arbitrary payloads as an NPC's offers (35358) and an NPC shop's list
// (35802), read as the dispatcher reads them and handed to the NPC talk and
// the NPC shop, which then take a few taps and page turns. The first byte
// picks the message (bit 0), whether the scene talks to the NPC the offers
// name (bit 1), and the taps and page turns (the rest). The talk keeps a
// known state, and the shop's page stays within its list.
#include "../FuzzBundle.h"
#include "../FuzzFonts.h"
#include "../FuzzFrame.h"
#include "DispatchFuzz.h"

#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/main/CSmUINpcDlg.h"
#include "game/dialogs/main/CSmUINpcShop.h"
#include "game/protocol/ReadMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/ui/tests/LayoutXml.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The shop's layout: the nine goods windows with their parts, the paging
// buttons and the ingots.
std::string ShopLayout() {
  using namespace dialog_test;
  std::vector<SWnd> parts = {Button("bt_Close", 900, 0, 940, 40), Button("bt_item_page_pre", 300, 580, 360, 620),
                             Button("bt_item_page_next", 400, 580, 460, 620), Text("lbl_yuanbao", 500, 580, 650, 620)};
  for (int i = 0; i < CSmUINpcShop::kSlots; ++i) {
    const std::string n = std::to_string(i);
    parts.push_back(Plain("wnd_item_show_" + n, 0, 0, 280, 160,
                          {Button("pic_Item_" + n, 0, 0, 60, 60), Text("lbl_item_Name_" + n, 70, 0, 270, 30),
                           Text("lbl_Price_" + n, 70, 40, 200, 70), Text("lbl_item_limit_info_" + n, 70, 80, 270, 110),
                           Button("bt_Buy_" + n, 180, 110, 270, 150)}));
  }
  return LayoutXml({Plain("shop", 0, 0, 960, 640, parts)});
}

struct SDialogs {
  CSmScene* m_pScene = nullptr;
  CSmNpc* m_pNpc = nullptr;
  CSmUIGutTalk m_Talk;
  CSmUINpcShop m_Shop;
  CSmUINpcDlg m_Dlg;
};

SDialogs* g_pDialogs = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  const std::string bundle = MakeFuzzBundle("npc_talk_shop");
  WriteFieldMap(bundle);
  WriteFuzzFile(bundle + "Images/ui_datafiles/layouts/ui_shop_dlg.layout", ShopLayout());
  SetUpFontsOutsideTheLeakCheck();
  g_pDialogs = new SDialogs();
  g_pDialogs->m_pScene = new CSmScene();
  if (!g_pDialogs->m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0)) std::abort();
  g_pDialogs->m_pNpc = CSmNpc::create();
  g_pDialogs->m_pNpc->SetPersonType(PERSON_TYPE_GOOD_NPC);
  g_pDialogs->m_pScene->GetPersonLayer()->addChild(g_pDialogs->m_pNpc);
  if (!g_pDialogs->m_Shop.BuildDlg()) std::abort();
  g_pDialogs->m_Dlg.SetDialogs(&g_pDialogs->m_Talk, &g_pDialogs->m_Shop);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const FuzzFrame frame;
  SDialogs& d = *g_pDialogs;
  const int turns = data[0] >> 2;
  if ((data[0] & 1) == 0) {
    SGS2CCNpcInfo info;
    if (!ReadFromSerializeBufferEx(info, data + 1, size - 1, "fuzz", __FILE__, __LINE__)) return 0;
    d.m_pNpc->setTag(static_cast<int>((data[0] & 2) != 0 ? info.m_NpcObjectID : ~info.m_NpcObjectID));
    d.m_pScene->SetTalkPerson(d.m_pNpc);
    d.m_Dlg.OnNpcInfo(info);
    for (int tap = 0; tap < turns; ++tap) d.m_Dlg.OnTalkClicked();
    if (d.m_Dlg.GetState() < CSmUINpcDlg::kNoTalk || d.m_Dlg.GetState() > CSmUINpcDlg::kRewardTalk) std::abort();
  } else {
    SGS2CC_NormalShopRet reply;
    if (!ReadFromSerializeBufferEx(reply, data + 1, size - 1, "fuzz", __FILE__, __LINE__)) return 0;
    d.m_Shop.OnShopRet(reply);
    for (int turn = 0; turn < turns; ++turn) {
      if ((turn & 1) == 0 && d.m_Shop.GetPage() < d.m_Shop.GetPageCount()) d.m_Shop.OnPageNext();
      if ((turn & 1) != 0 && d.m_Shop.GetPage() > 1) d.m_Shop.OnPagePre();
    }
    if (d.m_Shop.GetPage() < 1 || d.m_Shop.GetPage() > d.m_Shop.GetPageCount()) std::abort();
  }
  return 0;
}
