#pragma once

#include <string>

class CExcelTextTable;

// What the preload asks of the file utilities: the conversion table and the
// copies into the writable folder. The client's own form works on the shared
// file utilities; tests put in a recording one.
class CPreloadFileOps {
 public:
  virtual ~CPreloadFileOps() = default;

  // The conversion table, parsed from "Images/ConverTable.tx_" when it has
  // no lines yet (a missing file leaves it empty, logged).
  virtual CExcelTextTable& LoadConverTable();
  virtual bool IsApkUnZipAll();
  virtual void SetUnZipAll();
  // A resource below "Images/" copied into the writable folder, resp. made
  // present there and converted when needed.
  virtual void DoCopyFile(const std::string& path);
  virtual void ConvertAndCopyFile(const std::string& path);
};

// The file operations in use; null puts the client's own back.
CPreloadFileOps& GetPreloadFileOps();
void SetPreloadFileOps(CPreloadFileOps* ops);
