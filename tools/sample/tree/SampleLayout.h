#pragma once

#include <string>
#include <utility>
#include <vector>

// Layout files of the sample dialogs in the layout editor's format, with the
// pictures of the login road's imageset.
namespace sample {

// Layout windows: a type, a name, the rectangle in points from the parent's
// top left corner (left, top, right, bottom), further properties and children.
struct SWindow {
  std::string m_strType;
  std::string m_strName;
  int m_Rect[4];
  std::vector<std::pair<std::string, std::string>> m_Properties;
  std::vector<SWindow> m_Children;
};

// The address of an image of the login imageset.
std::string Image(const char* name);
SWindow Picture(const std::string& name, int l, int t, int r, int b, const char* image);
SWindow Button(const std::string& name, int l, int t, int r, int b, const std::string& text);
// A plain window holding one button.
SWindow Frame(const std::string& name, int l, int t, int r, int b, SWindow button);
SWindow Label(const std::string& name, int l, int t, int r, int b, const std::string& text,
              const char* font = "3_Mid", const char* format = "HorzCentred");
// A text box (it draws no frame of its own).
SWindow EditBox(const std::string& name, int l, int t, int r, int b);
// The login screens' backdrop: sky, five clouds (pic_Yun, pic_Yun_1 to 4),
// hills and the two children, appended to windows.
void AddLoginBackdrop(std::vector<SWindow>& windows);
// The layout file of a root window.
std::string LayoutText(const SWindow& root);

}  // namespace sample
