// The window builder's bars and buttons. Bars are children of their window;
// buttons are items of the button menu of the plain window that holds them,
// their clicks going to the dialog's menuCallback.
#include "game/data/TextFormat.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/LabelText.h"
#include "game/ui/WindowBuilderParts.h"
#include "game/ui/WndKind.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/menus/GxMenuItemFont.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxSprite.h"

namespace {

// This base already names the state, as a bar has just one, and a suffix completes it to
// bt_default_bg_Normal_left. The button suffixes name the state themselves, so the button base
// stops before it.
constexpr const char* kDefaultBarBase = "set:ui_common_1_set image:bt_default_bg_Normal";
constexpr const char* kDefaultButtonBase = "set:ui_common_1_set image:bt_default_bg";
constexpr int kBarLabelTag = 150;

// The pictures of a stretchable background: first is the left or bottom end, last the right or top
// end. The pointers come from FindLayoutImage and nothing here deletes them.
struct SThreePieces {
  SmGUIImage* first;
  SmGUIImage* middle;
  SmGUIImage* last;
};

// The three pictures of base + each suffix; false when any is missing.
bool FindThreePieces(const std::string& base, const char* const (&suffixes)[3], SThreePieces& pieces) {
  // Each suffix is a format with one place for the base: "%s_mid" turns base x into x_mid. All
  // three are looked up even after a miss, so nothing from an earlier lookup stays in pieces.
  pieces.first = FindLayoutImage(FormatToString(suffixes[0], base.c_str()));
  pieces.middle = FindLayoutImage(FormatToString(suffixes[1], base.c_str()));
  pieces.last = FindLayoutImage(FormatToString(suffixes[2], base.c_str()));
  return pieces.first && pieces.middle && pieces.last;
}

// How one piece is drawn. A scale of 1 keeps the picture's own size along that axis, and a null
// name leaves the sprite unnamed.
struct SPiecePlacement {
  gx::GxPoint position;
  float scaleX;
  float scaleY;
  const char* name;
  int zOrder;
};

// Makes the three pieces and adds them to node; false when one cannot be made.
bool AddThreePieces(gx::GxNode* node, const SThreePieces& pieces, const SPiecePlacement (&placements)[3]) {
  // All three are made before the first is added, so a failure leaves no partial background on the
  // node. Each is tried only if the one before succeeded, so checking the last covers them all.
  gx::GxSprite* sprites[3] = {MakeLayoutSprite(*pieces.first, "sprite null!"), nullptr, nullptr};
  if (sprites[0]) sprites[1] = MakeLayoutSprite(*pieces.middle, "sprite null!");
  if (sprites[1]) sprites[2] = MakeLayoutSprite(*pieces.last, "sprite null!");
  if (!sprites[2]) return false;
  for (int i = 0; i < 3; ++i) {
    sprites[i]->setPosition(placements[i].position);
    sprites[i]->setScaleX(placements[i].scaleX);
    sprites[i]->setScaleY(placements[i].scaleY);
    if (placements[i].name) sprites[i]->setName(placements[i].name);
    node->addChild(sprites[i], placements[i].zOrder);
  }
  return true;
}

// A button state: a node of the window's size anchored at its lower left corner.
gx::GxNode* MakeStateNode(const SWndSettings& settings) {
  gx::GxNode* node = gx::GxNode::create();
  node->setAnchorPoint(gx::GxPoint(0, 0));
  node->setContentSize(gx::GxSize(settings.W, settings.H));
  return node;
}

bool AddButtonLabel(gx::GxNode* state, const SmGUIWndCell& cell, const SWndSettings& settings,
                    const gx::_gxColor3B& colour) {
  // zOrder 1 keeps the text above the picture at 0 and the background pieces at -1 and -2.
  if (AddTextLabel(state, cell.m_strText, settings.fontSize, settings.labelSize, settings.labelPosition,
                   settings.horizontalAlignment, settings.verticalAlignment, colour, cell.m_bWordWrap, 1)) {
    return true;
  }
  gx::GxLog("label null!");
  return false;
}

// The picture of an image button's state; in icon mode it keeps its size,
// centred vertically at the left, and the first call moves the text box to
// its right.
bool AddButtonImage(gx::GxNode* state, const std::string& address, const SmGUIWndCell& cell, int tag,
                    const char* spriteFailText, SWndSettings& settings, bool shiftLabel) {
  SmGUIImage* image = nullptr;
  gx::GxSprite* sprite = MakeLayoutSprite(address, spriteFailText, &image);
  if (!sprite) return false;
  sprite->setName(address);
  if (cell.m_bNotClipped) {
    // A picture 24 high in a button 40 high sits at y 8.
    sprite->setPosition(gx::GxPoint(0, (settings.H - image->m_Size.height) / 2));
    if (shiftLabel) {
      // A picture 24 wide narrows the text box by 28 and moves it right by 28, leaving a gap of 4.
      // The settings are the caller's, so the change also reaches the labels made later.
      settings.labelSize.width -= image->m_Size.width + 4;
      settings.labelPosition.x += image->m_Size.width + 4;
    }
  } else {
    // Stretched over the whole button without keeping proportions: a picture 60 wide on a button
    // 120 wide gets scale 2.
    sprite->setScaleX(settings.W / image->m_Size.width);
    sprite->setScaleY(settings.H / image->m_Size.height);
    sprite->setContentSize(gx::GxSize(settings.W, settings.H));
  }
  state->addChild(sprite, 0, tag);
  return true;
}

// The three-part background of a kind 10 button state, from base + suffixes.
bool AddButtonPieces(gx::GxNode* state, const SThreePieces& pieces, const SWndSettings& settings) {
  // The ends keep their width and the middle fills the rest: 200 wide with ends of 20 and a middle
  // of 10 gives (200 - 40) / 10 = 16. The height scale comes from the middle picture alone, so the
  // three pictures need the same height to fill the button evenly.
  const float L = pieces.first->m_Size.width;
  const float R = pieces.last->m_Size.width;
  const float scaleY = settings.H / pieces.middle->m_Size.height;
  const SPiecePlacement placements[3] = {
      {gx::GxPoint(0, 0), 1, scaleY, nullptr, -1},
      {gx::GxPoint(L, 0), (settings.W - L - R) / pieces.middle->m_Size.width, scaleY, nullptr, -2},
      {gx::GxPoint(settings.W - R, 0), 1, scaleY, nullptr, -1},
  };
  return AddThreePieces(state, pieces, placements);
}

}  // namespace

// The bar joins its parent last, so a label or piece that cannot be made returns null and leaves
// the parent unchanged. Missing pictures do not count as such a failure: the bar is then added
// with its text alone.
gx::GxNode* CSmUIXMLBase::BuildBar(gx::GxNode* parent, const SmGUIWndCell& cell) {
  const SWndSettings settings = ReadWndSettings(cell);
  const float W = settings.W;
  const float H = settings.H;
  // The tooltip field carries the base of the picture names here, not a hint text.
  const std::string base = cell.m_strTooltip.empty() ? kDefaultBarBase : cell.m_strTooltip;
  CSmUIImageZoom* bar = CSmUIImageZoom::create();
  if (!bar) {
    gx::GxLog("pNode null!");
    return nullptr;
  }
  bar->setContentSize(gx::GxSize(W, H));
  bar->setWndSizeInit(gx::GxSize(W, H));
  if (!cell.m_strText.empty()) {
    CSmLabel* label = AddTextLabel(bar, cell.m_strText, settings.fontSize, settings.labelSize,
                                   settings.labelPosition, settings.horizontalAlignment,
                                   settings.verticalAlignment, cell.m_NormalTextColor, cell.m_bWordWrap, 1);
    if (!label) {
      gx::GxLog("label null!");
      return nullptr;
    }
    // Replaces the tag 100 that AddTextLabel gives.
    label->setTag(kBarLabelTag);
  }
  // Any type other than the horizontal bar is laid out as a vertical one.
  const bool horizontal = cell.m_nWndType == wnd_type_HorzBar;
  static const char* const kHorizontal[3] = {"%s_left", "%s_mid", "%s_right"};
  static const char* const kVertical[3] = {"%s_bottom", "%s_mid", "%s_top"};
  SThreePieces pieces{};
  if (!FindThreePieces(base, horizontal ? kHorizontal : kVertical, pieces)) {
    gx::GxLog("error:%s", base.c_str());
    parent->addChild(bar, settings.zOrder);
    return bar;
  }
  const gx::GxSize first = pieces.first->m_Size;
  const gx::GxSize middle = pieces.middle->m_Size;
  const gx::GxSize last = pieces.last->m_Size;
  // The pieces of a vertical bar carry the horizontal names, which the bar's
  // own layout looks for.
  if (horizontal) {
    // A bar 300 wide with ends of 20 and 30 and a middle of 10 scales the middle by 250 / 10 = 25.
    // Each piece is fitted to the bar's height by its own picture, so the heights may differ.
    const SPiecePlacement placements[3] = {
        {gx::GxPoint(0, 0), 1, H / first.height, "image_left", -1},
        {gx::GxPoint(first.width, 0), (W - first.width - last.width) / middle.width, H / middle.height,
         "image_mid", -2},
        {gx::GxPoint(W - last.width, 0), 1, H / last.height, "image_right", -1},
    };
    if (!AddThreePieces(bar, pieces, placements)) return nullptr;
  } else {
    // The same layout upright, starting with the bottom piece at y 0: 200 high with ends of 16 and
    // 24 and a middle of 8 scales the middle by 160 / 8 = 20.
    const SPiecePlacement placements[3] = {
        {gx::GxPoint(0, 0), W / first.width, 1, "image_left", -1},
        {gx::GxPoint(0, first.height), W / middle.width, (H - first.height - last.height) / middle.height,
         "image_mid", -2},
        {gx::GxPoint(0, H - last.height), W / last.width, 1, "image_right", -1},
    };
    if (!AddThreePieces(bar, pieces, placements)) return nullptr;
  }
  parent->addChild(bar, settings.zOrder);
  return bar;
}

// Makes one of three forms: a plain text item, an image button with a whole picture per state, or
// a button with a three-part background per state. The item joins the menu only after its states
// and touch area are made, so a null result means the menu did not get the button.
gx::GxNode* CSmUIXMLBase::BuildButton(gx::GxNode* parent, const SmGUIWndCell& cell) {
  const int kind = cell.m_nWndType;
  auto* window = dynamic_cast<CSmUIXMLBase*>(parent);
  // The menu belongs to the window, so the parent must have this class and also be of the plain
  // window kind.
  if (!window || GetWndKind(parent) != wnd_type_Window) {
    gx::GxLog("%s", kind == wnd_type_ImageButton ? "wnd_type_ImageButton" : kind == wnd_type_Button ? "wnd_type_Button" : "");
    return nullptr;
  }
  CSmMenu* menu = window->GetMenu(GetMenuSwallow());
  if (!menu) {
    gx::GxLog("pMenu null!");
    return nullptr;
  }
  // The callback's target is this object, while the item goes into the menu of the parent window,
  // which may be another object.
  const auto callback = static_cast<gx::SEL_OBJECTFUNC>(&CSmUIXMLBase::menuCallback);
  if (kind == wnd_type_TextButton) {
    gx::GxMenuItemFont* item = gx::GxMenuItemFont::create(cell.m_strText.c_str(), this, callback);
    if (!item) return nullptr;
    item->setItemFontName("");  // the system font
    // The cast drops a fraction: size 18.5 becomes 18.
    item->setItemFontSize(static_cast<unsigned>(ReadWndSettings(cell).fontSize));
    item->setColor(gx::_gxColor3B{255, 0, 0});
    menu->addChild(item);
    // A text button ends here, without state nodes or a touch area.
    return item;
  }

  SWndSettings settings = ReadWndSettings(cell);
  // The normal node is always made. The other two stay null unless their state has something to
  // draw, and the menu item is created with those nulls.
  gx::GxNode* normal = MakeStateNode(settings);
  gx::GxNode* selected = nullptr;
  gx::GxNode* disabled = nullptr;
  if (kind == wnd_type_ImageButton) {
    // The normal picture must come first: in icon mode it moves the text box that the labels of
    // all three states use.
    if (!cell.m_strNormalImage.empty() &&
        !AddButtonImage(normal, cell.m_strNormalImage, cell, 110, "sprite null!", settings, true)) {
      return nullptr;
    }
    if (!cell.m_strText.empty() && !AddButtonLabel(normal, cell, settings, cell.m_NormalTextColor)) return nullptr;
    // The node member refers to the local selected or disabled pointer, so the loop below fills
    // those two through it.
    struct SOtherState {
      const std::string& image;
      int tag;
      const gx::_gxColor3B& colour;
      gx::GxNode*& node;
    };
    const SOtherState others[] = {{cell.m_strPushedImage, 111, cell.m_PushedTextColor, selected},
                                  {cell.m_strDisabledImage, 112, cell.m_DisabledTextColor, disabled}};
    for (const SOtherState& other : others) {
      // A state with neither picture nor text stays null; with text alone it gets a node holding
      // just the label.
      if (other.image.empty() && cell.m_strText.empty()) continue;
      other.node = MakeStateNode(settings);
      // The last argument is false because another shift would push the text of this state further
      // right than the normal one.
      if (!other.image.empty() &&
          !AddButtonImage(other.node, other.image, cell, other.tag, "spriteNormal null!", settings, false)) {
        return nullptr;
      }
      if (!cell.m_strText.empty() && !AddButtonLabel(other.node, cell, settings, other.colour)) return nullptr;
    }
  } else {
    const std::string base = cell.m_strTooltip.empty() ? kDefaultButtonBase : cell.m_strTooltip;
    // Unlike on the image button, the label is made even when the text is empty.
    if (!AddButtonLabel(normal, cell, settings, cell.m_NormalTextColor)) return nullptr;
    SThreePieces pieces{};
    static const char* const kNormal[3] = {"%s_Normal_left", "%s_Normal_mid", "%s_Normal_right"};
    // Missing normal pictures are logged and leave the text without a background, while a piece
    // that cannot be made ends the build.
    if (!FindThreePieces(base, kNormal, pieces)) {
      gx::GxLog("Button Normal error:<%s>", base.c_str());
    } else if (!AddButtonPieces(normal, pieces, settings)) {
      return nullptr;
    }
    struct SOtherState {
      const char* const (&suffixes)[3];
      const char* warning;
      const gx::_gxColor3B& colour;
      gx::GxNode*& node;
    };
    static const char* const kPushed[3] = {"%s_Pushed_left", "%s_Pushed_mid", "%s_Pushed_right"};
    static const char* const kDisabled[3] = {"%s_Disabled_left", "%s_Disabled_mid", "%s_Disabled_right"};
    const SOtherState others[] = {
        {kPushed, "Button Pushed warning", cell.m_PushedTextColor, selected},
        {kDisabled, "Button Disabled warning", cell.m_DisabledTextColor, disabled}};
    for (const SOtherState& other : others) {
      // A missing set leaves this state null, without a label too, and the loop goes on to the
      // next state.
      if (!FindThreePieces(base, other.suffixes, pieces)) {
        gx::GxLog("%s:<%s>", other.warning, base.c_str());
        continue;
      }
      other.node = MakeStateNode(settings);
      if (!AddButtonLabel(other.node, cell, settings, other.colour) || !AddButtonPieces(other.node, pieces, settings)) {
        return nullptr;
      }
    }
  }
  gx::GxMenuItemSprite* item = gx::GxMenuItemSprite::create(normal, selected, disabled, this, callback);
  if (!item) {
    gx::GxLog("pMenuItem null!");
    return nullptr;
  }
  // The alpha field serves as a margin around the button, not as transparency. At 0.1 or less
  // there is no extra touch area.
  if (cell.m_fAlpha > 0.1f && !AddTouchArea(window, item, cell)) return nullptr;
  menu->addChild(item);
  return item;
}

// Puts a second item with nothing drawn in it into the window's back menu, larger than the cell,
// with the same callback as the button.
bool CSmUIXMLBase::AddTouchArea(CSmUIXMLBase* window, gx::GxMenuItem* button, const SmGUIWndCell& cell) {
  CSmMenu* back = window->GetMenuBack(true);
  if (!back) {
    gx::GxLog("pMenu_Back null!");
    return false;
  }
  const float a = cell.m_fAlpha;
  gx::GxNode* area = gx::GxNode::create();
  area->setAnchorPoint(gx::GxPoint(0, 0));
  // The margin counts on both sides: a cell of 60 by 30 at 100, 50 with margin 10 gives an area of
  // 80 by 50 at 90, 40.
  area->setContentSize(gx::GxSize(cell.m_Size.width + 2 * a, cell.m_Size.height + 2 * a));
  gx::GxMenuItemSprite* item = gx::GxMenuItemSprite::create(
      area, nullptr, nullptr, this, static_cast<gx::SEL_OBJECTFUNC>(&CSmUIXMLBase::menuCallback));
  if (!item) {
    gx::GxLog("pMenuItem2 null!");
    return false;
  }
  back->addChild(item);
  // The suffix keeps the area's name apart from the cell's: ok becomes ok_alpha.
  item->setName(cell.m_strName + "_alpha");
  item->setAnchorPoint(gx::GxPoint(0, 0));
  item->setPosition(gx::GxPoint(cell.m_Pos.x - a, cell.m_Pos.y - a));
  SetWndKind(item, cell.m_nWndType);
  // Linked last, so a button whose area could not be made has no link to it.
  button->setLinkedNode(item);
  return true;
}
