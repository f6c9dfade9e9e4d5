/*
 * Parses an XML document with libxml2's push parser and passes its elements and text to the
 * delegator as they are met, without building a tree. The file overload loads the bytes and hands
 * them to the memory overload, which runs the parse to its end before returning. The static
 * callbacks get the GxSAXParser back from the user-data pointer and turn libxml2's strings into
 * the forms the delegator takes.
 */
#include "gx/platform/GxSAXParser.h"

#include "gx/platform/GxFileUtils.h"
#include "gx/platform/linux/GxXmlLibrary.h"

#include <libxml/parser.h>

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gx {
namespace {

GxSAXParser* parserOf(void* ctx) { return static_cast<GxSAXParser*>(ctx); }

std::string qualifiedName(const xmlChar* localname, const xmlChar* prefix) {
  std::string name;
  if (prefix) name.append(reinterpret_cast<const char*>(prefix)).append(":");
  return name.append(reinterpret_cast<const char*>(localname));
}

// Without entity substitution libxml2 hands "&" in an attribute on as "&#38;".
std::string attributeValue(const xmlChar* begin, const xmlChar* end) {
  // The value is not null-terminated in libxml2's buffer; its end comes from the second pointer.
  const std::string_view raw(reinterpret_cast<const char*>(begin), static_cast<size_t>(end - begin));
  std::string value;
  value.reserve(raw.size());
  for (size_t at = 0; at < raw.size();) {
    // One pass, so "&#38;#38;" becomes "&#38;" and is not decoded again.
    if (raw.compare(at, 5, "&#38;") == 0) {
      value += '&';
      at += 5;
    } else {
      value += raw[at++];
    }
  }
  return value;
}

void onStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar*,
                    int, const xmlChar**, int attributeCount, int,
                    const xmlChar** attributes) {
  GxSAXParser* parser = parserOf(ctx);
  const std::string name = qualifiedName(localname, prefix);
  if (attributeCount == 0) {
    parser->delegator()->startElement(parser, name.c_str(), nullptr);
    return;
  }
  // Five pointers per attribute: local name, prefix, URI, value, value end.
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(attributeCount) * 2);
  for (int i = 0; i < attributeCount; ++i) {
    const xmlChar** attribute = attributes + i * 5;
    texts.push_back(qualifiedName(attribute[0], attribute[1]));
    texts.push_back(attributeValue(attribute[3], attribute[4]));
  }
  std::vector<const char*> atts;
  atts.reserve(texts.size() + 1);
  // Pointers are taken after texts is complete, because a growing vector would move its strings.
  // Two attributes give name, value, name, value, null.
  for (const std::string& text : texts) atts.push_back(text.c_str());
  atts.push_back(nullptr);
  // The name and attribute pointers die when this callback returns, so a delegator that needs them
  // later must copy them.
  parser->delegator()->startElement(parser, name.c_str(), atts.data());
}

void onEndElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar*) {
  GxSAXParser* parser = parserOf(ctx);
  parser->delegator()->endElement(parser, qualifiedName(localname, prefix).c_str());
}

// The text is not terminated, and libxml2 may deliver one run in several calls, so a delegator has
// to join the pieces.
void onCharacters(void* ctx, const xmlChar* text, int length) {
  GxSAXParser* parser = parserOf(ctx);
  parser->delegator()->textHandler(parser, reinterpret_cast<const char*>(text), length);
}

// Keeps libxml2 from printing its messages; a failure still shows in wellFormed.
void onError(void*, xmlErrorPtr) {}

struct ContextDeleter {
  void operator()(xmlParserCtxtPtr ctxt) const {
    // A document type declaration leaves a scratch document behind.
    xmlFreeDoc(ctxt->myDoc);
    xmlFreeParserCtxt(ctxt);
  }
};

}  // namespace

bool GxSAXParser::init(const char*) { return true; }

bool GxSAXParser::parse(const char* path) {
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(
      GxFileUtils::sharedFileUtils()->getFileData(path, "rt", &size));
  if (!data || size == 0 || size > UINT_MAX) return false;
  return parse(reinterpret_cast<const char*>(data.get()), static_cast<unsigned int>(size));
}

bool GxSAXParser::parse(const char* data, unsigned int length) {
  // The callbacks use the delegator without a check, so a parse without one is refused here.
  if (!m_delegator || !data || length > INT_MAX) return false;
  gxXmlLibraryInit();
  xmlSAXHandler handler{};
  // Without this mark libxml2 ignores the namespace-aware callbacks and serror.
  handler.initialized = XML_SAX2_MAGIC;
  handler.startElementNs = onStartElement;
  handler.endElementNs = onEndElement;
  handler.characters = onCharacters;
  handler.serror = onError;
  // With the parser (not libxml2's context) as user data, libxml2 resolves no
  // entity but the five predefined ones: a document that uses its own entities
  // fails instead of being expanded.
  std::unique_ptr<xmlParserCtxt, ContextDeleter> ctxt(
      xmlCreatePushParserCtxt(&handler, this, nullptr, 0, nullptr));
  if (!ctxt) return false;
  xmlCtxtUseOptions(ctxt.get(), gxXmlReadOptions());
  // The final 1 marks this chunk as the last, so an unfinished document counts as an error.
  xmlParseChunk(ctxt.get(), data, static_cast<int>(length), 1);
  // False can follow callbacks already made for the part before the error.
  return ctxt->wellFormed != 0;
}

}  // namespace gx
