#pragma once

namespace gx {

// Receives the events of a GxSAXParser. Each call gets the parser as context;
// texts are UTF-8 and valid only during the call.
class GxSAXDelegator {
 public:
  virtual ~GxSAXDelegator() = default;
  // atts: null, or a null-terminated array of alternating names and values.
  virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
  virtual void endElement(void* ctx, const char* name) = 0;
  // One run of character data (not terminated); a text may come in several runs.
  virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

// Event-driven XML reader over libxml2. Entities are not substituted and no
// DTD or network resource is ever loaded.
class GxSAXParser {
 public:
  // The encoding is taken from the document itself.
  bool init(const char* encoding);
  void setDelegator(GxSAXDelegator* delegator) { m_delegator = delegator; }
  // Reads the file through the shared file utilities; false when it is missing,
  // empty or not well-formed (events up to the error have been delivered).
  bool parse(const char* path);
  bool parse(const char* data, unsigned int length);

  GxSAXDelegator* delegator() const { return m_delegator; }

 private:
  GxSAXDelegator* m_delegator = nullptr;
};

}  // namespace gx
