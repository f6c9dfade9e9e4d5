/*
 * Turns one imageset XML file into a record of named texture rectangles. initWithGUIFile resolves
 * the path and starts the parse, which reports elements back to startElement, and that fills
 * m_Imageset as it goes. The result is complete only once the parse has succeeded.
 */
#include "game/ui/CSmGUIImagesetParser.h"

#include "game/ui/UIXmlFile.h"
#include "gx/platform/GxFileUtils.h"

#include <string_view>

CSmGUIImagesetParser* CSmGUIImagesetParser::formatWithGUIFile(const char* path) {
  return ReadUIXmlResource<CSmGUIImagesetParser>(path);
}

bool CSmGUIImagesetParser::initWithGUIFile(const char* path) {
  m_FileName = gx::GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
  return parseXMLFile(m_FileName);
}

bool CSmGUIImagesetParser::parseXMLFile(const std::string& fullPath) { return ParseUIXmlFile(this, fullPath); }

void CSmGUIImagesetParser::startElement(void*, const char* name, const char** atts) {
  const std::string_view element = name ? name : "";
  if (element == "Imageset") {
    const auto attributes = CollectAttributes(atts);
    // A further Imageset element starts the record over, so the images kept are those that follow
    // the last one.
    m_Imageset.Clear();
    m_Imageset.m_Name = AttributeOf(attributes, "Name");
    m_Imageset.m_ImageFile = AttributeOf(attributes, "Imagefile");
  } else if (element == "Image") {
    const auto attributes = CollectAttributes(atts);
    SmGUIImage image;
    image.m_Name = AttributeOf(attributes, "Name");
    image.m_Pos = gx::GxPoint(static_cast<float>(ReadWholeNumber(AttributeOf(attributes, "XPos"))),
                              static_cast<float>(ReadWholeNumber(AttributeOf(attributes, "YPos"))));
    image.m_Size = gx::GxSize(static_cast<float>(ReadWholeNumber(AttributeOf(attributes, "Width"))),
                              static_cast<float>(ReadWholeNumber(AttributeOf(attributes, "Height"))));
    // Stored under its name, so a later image with the same name replaces the earlier one.
    m_Imageset.m_Images[image.m_Name] = image;
  }
}
