#pragma once

#include "gx/base/GxColor.h"
#include "gx/base/GxGeometry.h"

#include <string>

// Window kinds of a layout, from the window's type and its alpha-inheritance
// flag.
enum {
  wnd_type_None = 0,
  wnd_type_RootWindow = 1,
  wnd_type_Window = 2,
  wnd_type_ScrollWindow = 3,
  wnd_type_Image = 4,
  wnd_type_HorzBar = 5,
  wnd_type_VertBar = 6,
  wnd_type_StaticText = 7,
  wnd_type_StaticText_BMFont = 8,
  wnd_type_ImageButton = 9,
  wnd_type_Button = 10,
  wnd_type_TextButton = 11,
  wnd_type_EditBox = 12,
  wnd_type_TextHolder = 13,
};

// The properties of one layout window. Position and size are in points, the
// position being the lower left corner in the parent with y upwards.
struct SmGUIWndCell {
  std::string m_strName;
  std::string m_strText;
  std::string m_strTooltip;
  gx::_gxColor3B m_TextColor{255, 255, 255};
  gx::_gxColor3B m_NormalTextColor{255, 255, 255};
  gx::_gxColor3B m_PushedTextColor{255, 255, 255};
  gx::_gxColor3B m_DisabledTextColor{128, 128, 128};
  std::string m_strHorzFormat;
  std::string m_strVertFormat;
  bool m_bWordWrap = false;
  std::string m_strFont;
  int m_nWndType = wnd_type_None;
  gx::GxPoint m_Pos;
  gx::GxSize m_Size;
  bool m_bAlwaysOnTop = false;
  // An image button shows its images as an icon; a scroll window scrolls vertically.
  bool m_bNotClipped = false;
  std::string m_strImage;
  std::string m_strNormalImage;
  std::string m_strPushedImage;
  std::string m_strDisabledImage;
  float m_fAlpha = 0.0f;

  // Every field back to its default.
  void Clear() { *this = SmGUIWndCell(); }
  static bool IsValidWndType(int type) { return type >= wnd_type_RootWindow && type <= wnd_type_TextHolder; }
};
