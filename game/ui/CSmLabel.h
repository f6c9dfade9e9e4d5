#pragma once

#include "gx/labels/GxLabelTTF.h"

#include <string>

// The system-font label of the layouts. It keeps the text it is to show and
// renders it only when the text is applied (on the dialog's first showing),
// and again only when it changed. With the shadow on, a copy of the text in
// the label's colour (child tag 1000) lies one point up and to the left of
// the label itself, drawn black.
class CSmLabel : public gx::GxLabelTTF {
 public:
  // No box, centred, top.
  static CSmLabel* create(const char* text, const char* fontName, float fontSize);
  // Top.
  static CSmLabel* create(const char* text, const char* fontName, float fontSize, const gx::GxSize& dimensions,
                          int horizontalAlignment);
  static CSmLabel* create(const char* text, const char* fontName, float fontSize, const gx::GxSize& dimensions,
                          int horizontalAlignment, int verticalAlignment);

  // Keeps the text without rendering it.
  bool initWithString(const char* text, const char* fontName, float fontSize, const gx::GxSize& dimensions,
                      int horizontalAlignment, int verticalAlignment);
  // Empty text, no font name, size 32, no box, left, top.
  bool init() override;

  // Keeps and renders the text (on the shadow copy too).
  void setString(const char* text) override;
  // With the shadow on, colours the copy; the label stays black.
  void setColor(const gx::_gxColor3B& color) override;

  // printf-style GBK text (cut to 9,999 bytes on a character boundary), shown as UTF-8.
  virtual void SetStringFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Applies the kept text when the dialog is shown.
  virtual void OnDlgShow(bool shown);

  // Renders the kept text when it differs from the rendered one.
  void ApplyString();
  void SetShadow(bool on);

  static constexpr int kShadowTag = 1000;

 private:
  bool m_bShadow = false;
  std::string m_strText;
};
