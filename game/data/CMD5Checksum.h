#pragma once

#include <cstddef>

struct evp_md_ctx_st;

// MD5 digests (RFC 1321, computed by libcrypto) as text: the 16 digest bytes
// as 32 upper-case hexadecimal digits, the form of the "_MD5.txt" companions
// of downloaded packages.
class CMD5Checksum {
 public:
  virtual ~CMD5Checksum();
  CMD5Checksum(const CMD5Checksum&) = delete;
  CMD5Checksum& operator=(const CMD5Checksum&) = delete;

  // out (at least 33 bytes) becomes the digest text of the bytes; false, out
  // untouched, only when libcrypto fails.
  static bool GetMD5(char* out, const unsigned char* input, size_t length);
  // out becomes the digest text of the whole file at path (read in pieces, any
  // size); false, out untouched, when the file cannot be opened or read whole.
  static bool GetFileMD5(char* out, const char* path);

 private:
  CMD5Checksum();
  bool Update(const unsigned char* input, size_t length);
  // Appends the digest text to out's current text.
  bool Final(char* out);
  // out becomes the digest text alone; untouched when libcrypto fails.
  bool FinalInto(char* out);

  evp_md_ctx_st* m_pContext;
};
