#pragma once

#include <list>
#include <map>
#include <string>

#include "game/ui/SmGUIWndBase.h"
#include "gx/base/GxObject.h"
#include "gx/scene/GxLayer.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
class GxTouch;
}  // namespace gx
namespace gx::extension {
class GxTableView;
class GxTableViewCell;
}  // namespace gx::extension

class CAtEffectPlayer;
class CSmEditBox;
class CSmLabel;
class CSmMenu;
class CSmUIImageZoom;
class CSmUIXMLScrollBase;

// The base of every dialog of the game, and the node of every plain window
// inside a built layout. A dialog builds its layout once (BuildByXml), looks
// its windows up by name, registers handlers for its buttons by name and
// switches touch on. While visible it claims every touch that reaches it;
// registered nodes can be dragged; drawing can be clipped to the root window.
class CSmUIXMLBase : public gx::GxLayer {
 public:
  // A button handler: one without argument, or one that receives the clicked
  // button. Handlers are members of the dialog's own class, cast to these kinds.
  struct SCallFunc {
    gx::SEL_CALLFUNC m_pCallFunc = nullptr;
    gx::SEL_OBJECTFUNC m_pCallFuncN = nullptr;
  };

  // A bare node, autoreleased.
  static CSmUIXMLBase* create();

  CSmUIXMLBase();
  ~CSmUIXMLBase() override;

  // Builds the layout of that name (under "Images/ui_datafiles/layouts/"):
  // every top window becomes a child of the dialog, the first plain window
  // (tag 3000) its root window. False when the file cannot be read or no top
  // window is a plain or scroll window.
  bool BuildByXml(const char* layoutName);
  // Builds one window record and its subtree under parent on behalf of this
  // dialog; see WindowBuilder.cpp. True when the window's own node was made.
  bool BuildWnd(gx::GxNode* parent, const SmGUIWndBase& wnd);

  // The child with tag 3000 of a dialog built from a layout (null when it has
  // none); for any other node the node itself.
  gx::GxNode* GetRootWnd();
  // The root window's button menu (z-order 40) and second menu (z-order 38,
  // the buttons' enlarged touch areas), made on first use; swallow matters
  // only then. Null without a root window.
  CSmMenu* GetMenu(bool swallow);
  CSmMenu* GetMenuBack(bool swallow);

  // Lookups by node name among the root window's direct children (the first
  // match wins). The typed ones also check the window kind.
  gx::GxNode* FindWnd(const std::string& name);
  gx::GxMenuItem* GetMenuItem(const std::string& name);
  CSmUIXMLBase* GetWindow(const std::string& name);
  CSmUIXMLScrollBase* GetScrollWindow(const std::string& name);
  gx::GxNode* GetImage(const std::string& name);
  CSmUIImageZoom* GetImageZoom(const std::string& name);
  CSmLabel* GetLabel(const std::string& name);
  gx::GxLabelBMFont* GetLabelBMFont(const std::string& name);
  CSmEditBox* GetTextInput(const std::string& name);
  // A window whose name holds "PIC", or a button, found along a path of window
  // names separated by "/"; see the tutorial's control paths.
  gx::GxNode* GetNodeByPath(const std::string& path);
  // The number at the end of the node's name (bt_item12 gives 12); 0 when
  // there is none.
  static int GetNameIndex(gx::GxNode* node);

  bool IsBuild() const { return m_bBuild; }
  bool IsMainWnd() const { return m_bMainWnd; }
  bool IsCanDrag() const { return m_bCanDrag; }
  void SetCanDrag(bool canDrag) { m_bCanDrag = canDrag; }
  bool GetMenuSwallow() const { return m_bMenuSwallow; }
  void SetWndScissor(bool scissor) { m_bWndScissor = scissor; }
  bool IsWndScissor() const { return m_bWndScissor; }
  CAtEffectPlayer* GetIconEffect() const { return m_pIconEffect; }
  // Nodes shown and hidden with the dialog; not retained.
  void RegisterShowInheritNode(gx::GxNode* node) { m_ShowInheritNodeList.push_back(node); }
  // Nodes that can be dragged while dragging is on; not retained.
  void RegisterDragNode(gx::GxNode* node) { m_DragNodeList.push_back(node); }
  void SetTouchEnable(bool enable);

  // Button handlers by control name (the button's node name); see
  // CSmUIXMLBaseCallbacks.cpp. False, with a log line, for an empty name.
  bool RegisterCallFunc(const std::string& name, gx::SEL_CALLFUNC handler);
  bool RegisterCallFuncWithSender(const std::string& name, gx::SEL_OBJECTFUNC handler);
  // The handler for prefix + i, i from begin to end - 1.
  bool RegisterCallFuncRange(const std::string& prefix, gx::SEL_OBJECTFUNC handler, int begin,
                             int end);
  // The selector of every layout button.
  void menuCallback(gx::GxObject* sender);

  // Touch, drag, visibility and clipping; see CSmUIXMLBaseTouch.cpp.
  void registerWithTouchDispatcher() override;
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchCancelled(gx::GxTouch* touch, gx::GxEvent* event) override;
  void setVisible(bool visible) override;
  void visit() override;
  // The first registered drag node, visible, whose rectangle holds the world point.
  gx::GxNode* GetDragNodeAt(const gx::GxPoint& point);
  bool IsTouchInRootWnd(const gx::GxPoint& point);
  // The deepest visible layout window under the world point, skipping exclude.
  gx::GxNode* GetWndAtPoint(const gx::GxPoint& point, gx::GxNode* exclude);
  // Tells every layout label below node that its dialog is shown.
  void RefreshLabelTree(gx::GxNode* node, bool shown);

  // Swaps the state pictures of a layout button (empty addresses stay). True.
  static bool SetMenuItemImage(gx::GxMenuItem* item, const std::string& normal,
                               const std::string& selected, const std::string& disabled);
  // Resizes this window, stretching its background picture and nine-part frame.
  void SetWndSize(const gx::GxSize& size);

  // Clip drawing to the root window while m_bWndScissor is set.
  virtual void BeginWndScissor();
  virtual void EndWndScissor();
  // What a scroll window reports to the dialog that owns it.
  virtual void tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell*) {}
  virtual bool BuildScrollChdWnd(CSmUIXMLBase*, gx::GxNode*, const SmGUIWndBase&, unsigned) {
    return false;
  }
  // The dialogs' own refresh and show logic.
  virtual void RefreshDlg() {}
  // Drag of a registered node: begin, end, move.
  virtual void OnBeginDrag(gx::GxNode*, gx::GxTouch*) {}
  virtual void OnEndDrag(gx::GxNode*, gx::GxTouch*) {}
  virtual void OnMoveDrag(gx::GxNode*, gx::GxTouch*) {}
  virtual void OnScrollWndScroll(CSmUIXMLBase*, unsigned) {}
  virtual void scrollViewDistance(bool) {}
  virtual void OnShow(bool) {}

 protected:
  bool m_bMainWnd = false;
  bool m_bBuild = false;
  bool m_bTouchEnable = false;
  bool m_bCanDrag = false;
  gx::GxNode* m_pDragNode = nullptr;
  bool m_bWndScissor = false;
  // Buttons that lie on a surface the player drags clear it before building.
  bool m_bMenuSwallow = true;
  std::string m_strLayoutName;
  std::map<std::string, SCallFunc> m_CallFuncMap;
  // The layout record this window was built from (plain and scroll windows).
  SmGUIWndBase m_WndInfo;
  CAtEffectPlayer* m_pIconEffect = nullptr;
  CSmMenu* m_pMenu = nullptr;
  CSmMenu* m_pMenu_Back = nullptr;
  std::list<gx::GxNode*> m_DragNodeList;
  std::list<gx::GxNode*> m_ShowInheritNodeList;

 private:
  CSmMenu* MenuOfRoot(CSmMenu* CSmUIXMLBase::*slot, int zOrder, bool swallow);
  // A named window of the root window, null unless its kind is one of the two.
  gx::GxNode* FindWndOfKind(const std::string& name, int kind, int otherKind = 0);
  // Sets the handler slot of the entry for name.
  template <typename Handler>
  bool SetCallFunc(const std::string& name, Handler SCallFunc::*slot, Handler handler);
  // Builders of the window kinds; see WindowBuilder.cpp and LayoutButtons.cpp.
  gx::GxNode* BuildWindow(gx::GxNode* parent, const SmGUIWndBase& wnd);
  gx::GxNode* BuildImage(gx::GxNode* parent, const SmGUIWndCell& cell);
  gx::GxNode* BuildBar(gx::GxNode* parent, const SmGUIWndCell& cell);
  gx::GxNode* BuildButton(gx::GxNode* parent, const SmGUIWndCell& cell);
  bool AddTouchArea(CSmUIXMLBase* window, gx::GxMenuItem* button, const SmGUIWndCell& cell);
};

// Builds the top windows of a layout under parent on behalf of dialog, each at
// the parent's origin when resetPosition is set. The dialog stays as it is
// (not a main window, same size and layout name).
bool BuildByXmlToNode(const char* layoutName, CSmUIXMLBase* dialog, gx::GxNode* parent,
                      bool resetPosition);
