#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// A row of "ImageResource.txt": an id and three texts, the second the image
// of the id (an imageset image or an image file name).
struct SImageResource {
  void Clear() { *this = SImageResource(); }

  uint32_t m_nID = UINT32_MAX;  // 0, the key
  std::string m_strText1;       // 1
  std::string m_strImage;       // 2
  std::string m_strText3;       // 3
};

class CExcelImageResourceTable : public CExcelTextTableMap<uint32_t, SImageResource> {
 public:
  void ReadDataFromMemery() override;
  // The image of the id; "" when the table has no such row.
  std::string GetImageResource(uint32_t id) const;
};

extern CExcelImageResourceTable g_ImageResourceTable;
