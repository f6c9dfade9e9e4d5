#pragma once

#include <cstdint>
#include <string>

class CMemoryBuffer;

// Type byte that precedes every value in tagged mode.
enum SerializeTag : uint8_t {
  eTagUChar = 1,
  eTagShort = 2,
  eTagUShort = 3,
  eTagInt = 4,
  eTagULong = 5,
  eTagLongLong = 6,
  eTagULongLong = 7,
  eTagFloat = 8,
  eTagDouble = 9,
  eTagBool = 10,
  eTagChar = 11,
  eTagString = 13,
  eTagBlock = 16,
  eTagLength = 30,
};

// The tagged binary archive: one Serialize function per record serves both
// directions through operator<< (writing) and operator>> (reading).
//
// Reading keeps a sticky error: the first value that cannot be read (wrong
// tag, bytes running out, an over-long number, a count larger than the bytes
// left) fails the whole read. Every later read then fails at once without
// touching the buffer, and each destination is left as a failed read leaves
// it: `int`, `long long` 0, `bool` false, strings empty, everything else
// unchanged.
//
// The wire's `ulong` is 32 bits: records hold it as uint32_t. 64-bit values are
// (unsigned) long long; the platform's own (unsigned) long is refused.
class CSerializer {
 public:
  enum EState { eStateIdle = 0, eStateReading = 1, eStateWriting = 2 };

  CSerializer() = default;
  CSerializer(const CSerializer&) = delete;
  CSerializer& operator=(const CSerializer&) = delete;
  virtual ~CSerializer() = default;

  bool BeginWriting(CMemoryBuffer& buffer, bool tagged);
  bool BeginReading(CMemoryBuffer& buffer, bool tagged);
  bool EndWriting();
  bool EndReading();

  bool IsStoring() const { return m_state == eStateWriting; }
  bool IsLoading() const { return m_state == eStateReading; }
  // A read has failed since BeginReading.
  bool IsFailed() const { return m_bFailed; }
  // Fails the read from here on (a record met a value it cannot take).
  void SetFailed() { m_bFailed = true; }
  // Values passed through the operators since the last Begin (wraps).
  uint16_t GetCount() const { return m_count; }
  // Bytes not yet read.
  uint32_t GetRemain() const;

  // Reading: true when `count` elements may follow, that is at most `cap` and
  // no more than the bytes left (each element takes a byte at least); else the
  // read fails. Writing: true.
  bool CheckCount(uint64_t count, uint64_t cap);

  CSerializer& operator<<(unsigned char v);
  CSerializer& operator<<(char v);
  CSerializer& operator<<(short v);
  CSerializer& operator<<(unsigned short v);
  CSerializer& operator<<(int v);
  CSerializer& operator<<(unsigned int v);
  CSerializer& operator<<(long long v);
  CSerializer& operator<<(unsigned long long v);
  CSerializer& operator<<(float v);
  CSerializer& operator<<(double v);
  CSerializer& operator<<(bool v);
  CSerializer& operator<<(const std::string& v);
  CSerializer& operator<<(long v) = delete;
  CSerializer& operator<<(unsigned long v) = delete;

  CSerializer& operator>>(unsigned char& v);
  CSerializer& operator>>(char& v);
  CSerializer& operator>>(short& v);
  CSerializer& operator>>(unsigned short& v);
  CSerializer& operator>>(int& v);
  CSerializer& operator>>(unsigned int& v);
  CSerializer& operator>>(long long& v);
  CSerializer& operator>>(unsigned long long& v);
  CSerializer& operator>>(float& v);
  CSerializer& operator>>(double& v);
  CSerializer& operator>>(bool& v);
  CSerializer& operator>>(std::string& v);
  CSerializer& operator>>(long& v) = delete;
  CSerializer& operator>>(unsigned long& v) = delete;

  // Raw kinds: the tag, then the value's little-endian bytes.
  template <class T>
  bool WriteNumber(T value, uint8_t tag);
  template <class T>
  bool ReadNumber(T& value, uint8_t tag);
  // `int` and `ulong` (an int passes as its 32-bit pattern) in 7-bit groups.
  bool WriteNumber_ZIP32(uint32_t value, uint8_t tag);
  bool ReadNumber_ZIP32(uint32_t& value, uint8_t tag);
  // `long long` and `unsigned long long` in 7-bit groups.
  bool WriteNumber_ZIP64(uint64_t value, uint8_t tag);
  bool ReadNumber_ZIP64(uint64_t& value, uint8_t tag);

  bool WriteTag(int tag);
  bool ReadTag(int tag);
  bool WriteBytes(const void* buf, uint32_t len);
  bool ReadBytes(void* buf, uint32_t len);
  bool WriteLength(uint32_t n);
  bool ReadLength(uint32_t& n);
  bool WriteString(const std::string& s);
  bool ReadString(std::string& s);
  // Tag 16 and `len` raw bytes; both sides know the length.
  bool WriteBlock(const void* buf, uint32_t len);
  bool ReadBlock(void* buf, uint32_t len);
  // Reads a block's `len` bytes onto the end of `out`.
  bool ReadBlock(CMemoryBuffer& out, uint32_t len);
  // Reads a block's tag and steps over its `len` bytes.
  bool SkipBlock(uint32_t len);

 private:
  bool Fail();
  // The tag (in tagged mode) and the 7-bit groups of `value`, in one write.
  void WriteGroups(uint64_t value, uint8_t tag);
  // Collects up to `maxBytes` 7-bit groups into `value` (bits beyond 64 dropped).
  bool ReadGroups(uint64_t& value, int maxBytes);

  EState m_state = eStateIdle;
  bool m_bTagged = false;
  bool m_bFailed = false;
  CMemoryBuffer* m_pBuffer = nullptr;
  uint16_t m_count = 0;
};
