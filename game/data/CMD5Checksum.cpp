#include "game/data/CMD5Checksum.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <openssl/evp.h>

CMD5Checksum::CMD5Checksum() : m_pContext(EVP_MD_CTX_new()) {
  if (m_pContext && EVP_DigestInit_ex(m_pContext, EVP_md5(), nullptr) != 1) {
    EVP_MD_CTX_free(m_pContext);
    m_pContext = nullptr;
  }
}

CMD5Checksum::~CMD5Checksum() { EVP_MD_CTX_free(m_pContext); }

bool CMD5Checksum::Update(const unsigned char* input, size_t length) {
  return m_pContext && EVP_DigestUpdate(m_pContext, input, length) == 1;
}

bool CMD5Checksum::Final(char* out) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!m_pContext || EVP_DigestFinal_ex(m_pContext, digest, &size) != 1) return false;
  char* text = out + std::strlen(out);
  for (unsigned int i = 0; i < size; ++i) std::snprintf(text + 2 * i, 3, "%02X", digest[i]);
  return true;
}

bool CMD5Checksum::GetMD5(char* out, const unsigned char* input, size_t length) {
  CMD5Checksum checksum;
  return checksum.Update(input, length) && checksum.FinalInto(out);
}

bool CMD5Checksum::GetFileMD5(char* out, const char* path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), std::fclose);
  if (!file) return false;
  CMD5Checksum checksum;
  const std::unique_ptr<unsigned char[]> piece(new unsigned char[1 << 16]);
  while (const size_t read = std::fread(piece.get(), 1, 1 << 16, file.get())) {
    if (!checksum.Update(piece.get(), read)) return false;
  }
  return !std::ferror(file.get()) && checksum.FinalInto(out);
}

bool CMD5Checksum::FinalInto(char* out) {
  char text[33] = {};
  if (!Final(text)) return false;
  std::memcpy(out, text, sizeof text);
  return true;
}
