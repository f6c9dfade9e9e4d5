// The window builder: one layout window record becomes nodes under a parent,
// by window kind, then its child windows, recursively. Bars and buttons are
// in LayoutButtons.cpp.
#include <algorithm>
#include <cstdio>

#include "game/data/TextFormat.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmRepeatForever.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/TouchPriority.h"
#include "game/ui/LabelText.h"
#include "game/ui/WindowBuilderParts.h"
#include "game/ui/WndKind.h"
#include "extensions/gui/GxEditBox.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxLog.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

namespace {

// Tag of the inner node of a text holder, which carries the window's text as its name.
constexpr int kHolderTextTag = 150;
constexpr const char* kFontFolder = "Images/ui_datafiles/fonts/";
// An animation has at most this many frames in advance room; more still play.
constexpr long long kAnimationFrameRoom = 256;

// Scales a picture of the image's size to the window's size.
void StretchTo(gx::GxNode* node, const SmGUIImage& image, float W, float H) {
  // A window 200 wide over a picture 50 wide gives a scale of 4. Layout sprites are anchored at
  // their lower left corner, so they grow to the right and upwards.
  node->setScaleX(W / image.m_Size.width);
  node->setScaleY(H / image.m_Size.height);
}

// The nine-part frame of a plain or scroll window, from base name B. True also
// when B names no centre picture (no frame then); false when a piece found
// cannot be made.
bool BuildFrame(gx::GxNode* window, const std::string& B, float W, float H) {
  // The suffix is a format that receives B: "box" gives "box_top". The z-orders put the centre at
  // the back, the edges above it and the corners on top. A window's background picture at -5 falls
  // between the centre and the edges, and child windows at 10 or 20 lie in front of them all.
  struct SPiece {
    const char* suffix;
    int zOrder;
    int tag;
    const char* name;
    SmGUIImage* image;
  };
  // These values index the pieces array, so both must keep the same order.
  enum { kCentre, kTop, kBottom, kLeft, kRight, kTopLeft, kTopRight, kBottomLeft, kBottomRight };
  SPiece pieces[] = {
      {"%s_bg", -6, 201, "image_bg", nullptr},          {"%s_top", -4, 202, "image_top", nullptr},
      {"%s_bottom", -4, 203, "image_bottom", nullptr},  {"%s_left", -4, 204, "image_left", nullptr},
      {"%s_right", -4, 205, "image_right", nullptr},    {"%s_topleft", -3, 206, "image_topleft", nullptr},
      {"%s_topright", -3, 207, "image_topright", nullptr},
      {"%s_bottomleft", -3, 208, "image_bottomleft", nullptr},
      {"%s_bottomright", -3, 209, "image_bottomright", nullptr},
  };
  // Looked up in this order, made in the order of the pieces.
  for (int at : {kCentre, kTop, kTopLeft, kTopRight, kBottom, kBottomLeft, kBottomRight, kLeft, kRight}) {
    pieces[at].image = FindLayoutImage(FormatToString(pieces[at].suffix, B.c_str()));
  }
  // "_mid" is the second name tried for the centre, used only when "_bg" is not found.
  if (!pieces[kCentre].image) pieces[kCentre].image = FindLayoutImage(FormatToString("%s_mid", B.c_str()));
  if (!pieces[kCentre].image) {
    gx::GxLog("tips error <%s>", B.c_str());
    return true;
  }
  // The centre makes room only for a complete pair. With W 300, a left piece of 20 and a right
  // piece of 30, the inner width is 250 and the centre starts at 20. With the right piece missing
  // it spans the full 300 from 0, and the left piece is drawn over it.
  const bool sides = pieces[kLeft].image && pieces[kRight].image;
  const bool ends = pieces[kTop].image && pieces[kBottom].image;
  const float L = pieces[kLeft].image ? pieces[kLeft].image->m_Size.width : 0;
  const float R = pieces[kRight].image ? pieces[kRight].image->m_Size.width : 0;
  const float T = pieces[kTop].image ? pieces[kTop].image->m_Size.height : 0;
  const float Bo = pieces[kBottom].image ? pieces[kBottom].image->m_Size.height : 0;
  const float innerW = sides ? W - L - R : W;
  const float innerH = ends ? H - T - Bo : H;
  // Missing edges and corners are skipped; only the centre is required.
  for (int at = kCentre; at <= kBottomRight; ++at) {
    const SPiece& piece = pieces[at];
    if (!piece.image) continue;
    gx::GxSprite* sprite = MakeLayoutSprite(*piece.image, "sprite null!");
    if (!sprite) return false;
    const float w = piece.image->m_Size.width;
    const float h = piece.image->m_Size.height;
    gx::GxPoint position;
    float scaleX = 1;
    float scaleY = 1;
    switch (at) {
      case kCentre:
        position = gx::GxPoint(sides ? L : 0, ends ? Bo : 0);
        // An inner width of 250 over a picture 50 wide gives a scale of 5.
        scaleX = innerW / w;
        scaleY = innerH / h;
        break;
      // Top and bottom strips are stretched only in width and keep their picture's height, which
      // is the height that innerH leaves out for them.
      case kTop:
        position = gx::GxPoint(sides ? L : 0, H - h);
        scaleX = innerW / w;
        break;
      case kBottom:
        position = gx::GxPoint(sides ? L : 0, 0);
        scaleX = innerW / w;
        break;
      // Left and right strips are stretched only in height, between the top and bottom strips when
      // both exist.
      case kLeft:
        position = gx::GxPoint(0, ends ? Bo : 0);
        scaleY = innerH / h;
        break;
      case kRight:
        position = gx::GxPoint(W - w, ends ? Bo : 0);
        scaleY = innerH / h;
        break;
      // Corners keep scale 1 and are only moved to their place.
      case kTopLeft: position = gx::GxPoint(0, H - h); break;
      case kTopRight: position = gx::GxPoint(W - w, H - h); break;
      case kBottomLeft: break;
      case kBottomRight: position = gx::GxPoint(W - w, 0); break;
    }
    sprite->setPosition(position);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setName(piece.name);
    window->addChild(sprite, piece.zOrder, piece.tag);
  }
  return true;
}

// The frame animation of an image window: the picture at address is the
// first frame, the pictures numbered begin to end (address less its last
// character, then the number) follow until the first one missing.
gx::GxSprite* BuildAnimation(const std::string& address, const std::string& tooltip) {
  int begin = 0;
  int end = 0;
  int delay = 0;
  // All three numbers must be read, so a tooltip such as "begin:1 end:4 delay:100" is accepted,
  // while one without a delay is refused. The end must lie above the beginning, and the delay is
  // at least 1 millisecond.
  if (std::sscanf(tooltip.c_str(), "begin:%d end:%d delay:%d", &begin, &end, &delay) != 3 || end <= begin ||
      delay < 1) {
    gx::GxLog("pGUIImage null! sscanf failed <%s>", address.c_str());
    return nullptr;
  }
  SmGUIImage* first = FindLayoutImage(address);
  if (!first || !first->m_pTexture) {
    gx::GxLog("pGUIImage Gif null!<%s>", address.c_str());
    return nullptr;
  }
  gx::GxSprite* sprite = MakeLayoutSprite(*first, "pImage null!");
  if (!sprite) return nullptr;
  // The address "fire1" gives the base "fire", and the frames are then "fire1", "fire2" and so on.
  // The caller passes only a non-empty address, which size() - 1 relies on.
  const std::string base = address.substr(0, address.size() - 1);
  // Widened before subtracting, since end - begin can exceed the int range.
  const long long count = static_cast<long long>(end) - begin + 1;
  // The count comes from layout text, so it only limits the room reserved: an end of 1000000 still
  // reserves 256 places.
  gx::GxArray* frames = gx::GxArray::createWithCapacity(static_cast<unsigned>(std::min(count, kAnimationFrameRoom)));
  // A 64-bit counter lets the loop finish even when end is the largest int.
  for (long long i = begin; i <= end; ++i) {
    SmGUIImage* image = FindLayoutImage(FormatToString("%s%lld", base.c_str(), i));
    // A gap ends the animation: with "fire3" missing, "fire4" is not looked for.
    if (!image) break;
    gx::GxSpriteFrame* frame = gx::GxSpriteFrame::createWithTexture(
        image->m_pTexture, gx::GxRect(image->m_Pos.x, image->m_Pos.y, image->m_Size.width, image->m_Size.height));
    if (!frame) break;
    frames->addObject(frame);
  }
  // The tooltip's delay is in milliseconds and the animation takes seconds, so 100 becomes 0.1.
  gx::GxAnimation* animation = gx::GxAnimation::createWithSpriteFrames(frames, delay / 1000.0f);
  // Without an animation or its action the sprite is still returned and shows the picture at
  // address.
  if (gx::GxAnimate* animate = animation ? gx::GxAnimate::create(animation) : nullptr) {
    if (CSmRepeatForever* repeat = CSmRepeatForever::create(animate)) sprite->runAction(repeat);
  }
  return sprite;
}

// A bitmap-font file named by a layout is a path inside the font folder.
bool IsPlainFontPath(const std::string& name) {
  // Subfolders are allowed, as in "sub/a.fnt". A leading "/" or ".." anywhere is refused, because
  // the name is appended to the font folder and could otherwise lead out of it.
  return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

}  // namespace

gx::GxNode* CSmUIXMLBase::BuildWindow(gx::GxNode* parent, const SmGUIWndBase& wnd) {
  const SmGUIWndCell& cell = wnd.m_Cell;
  const SWndSettings settings = ReadWndSettings(cell);
  // The class chosen here must match the kind, because BuildWnd casts the node of a scroll window
  // to CSmUIXMLScrollBase.
  CSmUIXMLBase* window = cell.m_nWndType == wnd_type_ScrollWindow ? CSmUIXMLScrollBase::create()
                                                                   : CSmUIXMLBase::create();
  if (!window) {
    gx::GxLog("pLayer null!");
    return nullptr;
  }
  window->m_WndInfo = wnd;
  // Only a window placed directly under the object that runs the build gets the root tag; nested
  // windows have another parent.
  if (parent == this) {
    parent->addChild(window, settings.zOrder, kRootWndTag);
  } else {
    parent->addChild(window, settings.zOrder);
  }
  window->setContentSize(gx::GxSize(settings.W, settings.H));
  if (!cell.m_strImage.empty()) {
    SmGUIImage* image = nullptr;
    gx::GxSprite* background = MakeLayoutSprite(cell.m_strImage, "pImage null!", &image);
    if (!background) return nullptr;
    background->setName(cell.m_strImage);
    // Uses the size of the picture found by the lookup above, which filled image along with making
    // the sprite.
    StretchTo(background, *image, settings.W, settings.H);
    window->addChild(background, -5, kWndBackgroundTag);
  }
  // For windows the tooltip field holds the base name of the frame pictures; empty means no frame.
  if (!cell.m_strTooltip.empty() && !BuildFrame(window, cell.m_strTooltip, settings.W, settings.H)) return nullptr;
  return window;
}

// The returned node carries the window's size and later its name and position, while the picture
// is a child sprite. An empty image name gives a node without a sprite.
gx::GxNode* CSmUIXMLBase::BuildImage(gx::GxNode* parent, const SmGUIWndCell& cell) {
  const SWndSettings settings = ReadWndSettings(cell);
  gx::GxNode* node = gx::GxNode::create();
  if (!cell.m_strImage.empty()) {
    gx::GxSprite* sprite = nullptr;
    // For images a non-empty tooltip holds the animation's numbers.
    if (cell.m_strTooltip.empty()) {
      sprite = MakeLayoutSprite(cell.m_strImage, "pImage null!");
    } else {
      sprite = BuildAnimation(cell.m_strImage, cell.m_strTooltip);
    }
    if (!sprite) return nullptr;
    // The first frame's size: the sprite shows its image's rectangle.
    const gx::GxSize own = sprite->getContentSize();
    sprite->setName(cell.m_strImage);
    // The scales use the size read before setContentSize replaces it: a window 100 wide over a
    // picture 40 wide gives 2.5.
    sprite->setScaleX(settings.W / own.width);
    sprite->setScaleY(settings.H / own.height);
    sprite->setContentSize(gx::GxSize(settings.W, settings.H));
    node->addChild(sprite, 0, kImageSpriteTag);
  }
  node->setContentSize(gx::GxSize(settings.W, settings.H));
  // Added last, so a picture that cannot be made leaves nothing under the parent.
  parent->addChild(node, settings.zOrder);
  return node;
}

// Checks the kind, lets the matching case make the node and add it to the parent, then applies
// what all kinds share: name, anchor, position and kind. Children come last, with the new node as
// their parent. False means this window was not completed.
bool CSmUIXMLBase::BuildWnd(gx::GxNode* parent, const SmGUIWndBase& wnd) {
  const SmGUIWndCell& cell = wnd.m_Cell;
  const int kind = cell.m_nWndType;
  // A root window record is refused here with its own log line, before the general check of the
  // kind.
  if (kind == wnd_type_RootWindow) {
    gx::GxLog("wnd_type_RootWindow");
    return false;
  }
  if (!SmGUIWndCell::IsValidWndType(kind) || !parent) {
    gx::GxLog("pThis null!");
    return false;
  }
  const SWndSettings settings = ReadWndSettings(cell);
  gx::GxNode* node = nullptr;
  switch (kind) {
    case wnd_type_Window:
    case wnd_type_ScrollWindow: node = BuildWindow(parent, wnd); break;
    case wnd_type_Image: node = BuildImage(parent, cell); break;
    case wnd_type_HorzBar:
    case wnd_type_VertBar: node = BuildBar(parent, cell); break;
    case wnd_type_StaticText:
      node = AddTextLabel(parent, cell.m_strText, settings.fontSize, settings.labelSize, settings.labelPosition,
                          settings.horizontalAlignment, settings.verticalAlignment, cell.m_TextColor,
                          cell.m_bWordWrap, settings.zOrder);
      if (!node) gx::GxLog("label null!");
      break;
    case wnd_type_StaticText_BMFont: {
      if (cell.m_strTooltip.empty()) {
        gx::GxLog("StaticText_BMFont Tips null,no font name!");
        return false;
      }
      // For this kind the tooltip field names the font file.
      if (!IsPlainFontPath(cell.m_strTooltip)) {
        gx::GxLog("StaticText_BMFont font name refused <%s>", cell.m_strTooltip.c_str());
        return false;
      }
      const std::string font = kFontFolder + cell.m_strTooltip;
      // The label starts empty; the window's own text is not read in this case.
      gx::GxLabelBMFont* label = gx::GxLabelBMFont::create("", font.c_str(), 150, settings.horizontalAlignment);
      if (!label) return false;
      label->setContentSize(settings.labelSize);
      parent->addChild(label, settings.zOrder);
      node = label;
      break;
    }
    case wnd_type_ImageButton:
    case wnd_type_Button:
    case wnd_type_TextButton: node = BuildButton(parent, cell); break;
    case wnd_type_EditBox: {
      // The box is not in the tree yet, so its priority is taken from the parent's chain. The
      // weight is negated so that a heavier parent gives a lower number.
      CSmEditBox* box = CSmEditBox::create(-GetTouchPriority(parent));
      if (!box) {
        gx::GxLog("label null!");
        return false;
      }
      box->setAnchorPoint(gx::GxPoint(0, 0));
      box->setPosition(cell.m_Pos);
      box->setContentSize(gx::GxSize(settings.W, settings.H));
      parent->addChild(box, settings.zOrder);
      gx::extension::GxEditBox* edit = box->GetEdit();
      if (!edit) {
        gx::GxLog("pEdit null!");
        return false;
      }
      // The font sizes are whole numbers, so the casts lose nothing.
      edit->setFontSize(static_cast<int>(settings.fontSize));
      edit->setPlaceholderFontSize(static_cast<int>(settings.fontSize));
      edit->setFontColor(cell.m_TextColor);
      // For edit boxes the tooltip field is the placeholder and the text field the initial text.
      edit->setPlaceHolder(cell.m_strTooltip.c_str());
      edit->setText(cell.m_strText.c_str());
      RegisterShowInheritNode(box);
      node = box;
      break;
    }
    // Two nodes are needed because the holder takes the window's name below, while the inner one
    // keeps the window's text as its name.
    case wnd_type_TextHolder: {
      gx::GxNode* holder = gx::GxNode::create();
      gx::GxNode* text = gx::GxNode::create();
      text->setName(cell.m_strText);
      holder->addChild(text, 0, kHolderTextTag);
      parent->addChild(holder, settings.zOrder);
      node = holder;
      break;
    }
  }
  if (!node) return false;

  node->setName(cell.m_strName);
  // With the anchor at the lower left corner, m_Pos is where that corner goes.
  node->setAnchorPoint(gx::GxPoint(0, 0));
  node->setPosition(cell.m_Pos);
  // This takes up the node's user data, so nothing else may be stored there while GetWndKind is
  // used on it.
  SetWndKind(node, kind);
  if (kind != wnd_type_ScrollWindow) {
    // The results of the children are ignored: one that fails does not stop its siblings or make
    // this window fail. The node is already under its parent, so a child that works out a touch
    // weight finds the chain above it.
    for (const SmGUIWndBase& child : wnd.m_ChildList) BuildWnd(node, child);
    return true;
  }
  // The scroll window's table view takes the first child as its cell
  // template; that child is not built as a node.
  SmGUIWndBase scrollWnd = wnd;
  // Works on a copy because wnd is const. The loop below builds whatever child list the copy has
  // after this call.
  static_cast<CSmUIXMLScrollBase*>(node)->BuildTableView(scrollWnd, this);
  for (const SmGUIWndBase& child : scrollWnd.m_ChildList) BuildWnd(node, child);
  return true;
}
