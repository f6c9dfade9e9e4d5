/*
 * Keeps settings as a libxml2 tree in memory and saves them by replacing the whole file. Getters
 * and setters look up a child element of the root by key and work on its text, without touching
 * the disk. sharedUserDefault makes sure the file exists before the store parses it, and flush or
 * destruction writes the tree back.
 */
#include "gx/platform/GxUserDefault.h"

#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/linux/GxXmlLibrary.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace gx {
namespace {

// Used only to create a file; lookups accept whatever root element the document has.
constexpr const char* kRootName = "userDefaultRoot";

GxUserDefault* g_userDefault = nullptr;

// The settings file in the writable folder as it is set now.
std::string currentFilePath() {
  // The name is appended without a separator, so the folder path must end in a slash.
  return GxFileUtils::sharedFileUtils()->getWriteablePath() + "UserDefault.xml";
}

const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Searches only the root's direct children and skips non-element nodes such as indentation text.
// With duplicate keys the first one wins, for reading and writing alike.
xmlNodePtr findElement(xmlDocPtr document, const char* key) {
  xmlNodePtr root = document ? xmlDocGetRootElement(document) : nullptr;
  if (!root) return nullptr;
  for (xmlNodePtr node = root->children; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, xml(key)) == 0) return node;
  }
  return nullptr;
}

bool writeAll(int fd, const unsigned char* data, size_t length) {
  while (length > 0) {
    // write may take fewer bytes than asked: if 60 of 100 go out, the next pass sends the
    // remaining 40.
    const ssize_t written = write(fd, data, length);
    if (written < 0) return false;
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

// Replaces the file at path with the document: temporary file (0600), fsync,
// rename, then fsync of the folder so the rename itself is durable.
bool saveDocument(xmlDocPtr document, const std::string& path) {
  xmlChar* text = nullptr;
  int length = 0;
  xmlDocDumpFormatMemoryEnc(document, &text, &length, "UTF-8", 1);
  if (!text) return false;
  const std::string temporary = path + ".tmp";
  bool ok = false;
  // The temporary file sits beside the target, so the rename stays within one folder. O_TRUNC
  // clears what an interrupted save left, and O_NOFOLLOW makes the open fail if the name is a
  // symbolic link.
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    // The mode given to open applies only when the file is created, so fchmod also sets it on a
    // leftover one.
    ok = fchmod(fd, 0600) == 0 && writeAll(fd, text, static_cast<size_t>(length)) &&
         fsync(fd) == 0;
    // close stands first so that the descriptor is released even when an earlier step failed.
    ok = close(fd) == 0 && ok;
  }
  xmlFree(text);
  // On failure only the temporary file is removed; the previous settings file is left as it was.
  if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  // "/a/UserDefault.xml" gives "/a/". Without a slash, npos + 1 wraps to 0 and the folder is
  // empty, so "." is opened instead.
  const std::string folder = path.substr(0, path.find_last_of('/') + 1);
  const int folderFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return true;
}

bool createEmptyFile(const std::string& path) {
  xmlDocPtr document = xmlNewDoc(xml("1.0"));
  if (!document) return false;
  xmlNodePtr root = xmlNewNode(nullptr, xml(kRootName));
  bool ok = false;
  if (root) {
    // The document owns the root from here on, so xmlFreeDoc releases both.
    xmlDocSetRootElement(document, root);
    ok = saveDocument(document, path);
  }
  xmlFreeDoc(document);
  return ok;
}

}  // namespace

GxUserDefault::GxUserDefault(std::string path) : m_path(std::move(path)) {
  // Recovery mode keeps what can be parsed of a damaged file. If no tree results, m_document is
  // null: getters then return defaults and setters store nothing.
  m_document = xmlReadFile(m_path.c_str(), "utf-8", XML_PARSE_RECOVER | gxXmlReadOptions());
}

GxUserDefault::~GxUserDefault() {
  flush();
  xmlFreeDoc(m_document);
  // Cleared only after flush, which calls sharedUserDefault: with the pointer already null, that
  // call would build a second store.
  g_userDefault = nullptr;
}

GxUserDefault* GxUserDefault::sharedUserDefault() {
  gxXmlLibraryInit();
  // An existing store keeps its own path even if the writable folder has changed since.
  const std::string path = g_userDefault ? g_userDefault->m_path : currentFilePath();
  if (access(path.c_str(), F_OK) != 0 && !createEmptyFile(path)) return nullptr;
  if (!g_userDefault) g_userDefault = new GxUserDefault(path);
  return g_userDefault;
}

void GxUserDefault::purgeSharedUserDefault() { delete g_userDefault; }

bool GxUserDefault::valueForKey(const char* key, std::string* value) const {
  if (!key) return false;
  xmlNodePtr node = findElement(m_document, key);
  if (!node) return false;
  // An empty text counts as absent, so a stored empty string reads back as the caller's default.
  return gxXmlNodeText(node, value) && !value->empty();
}

bool GxUserDefault::getBoolForKey(const char* key, bool defaultValue) {
  std::string value;
  return valueForKey(key, &value) ? value == "true" : defaultValue;
}

int GxUserDefault::getIntegerForKey(const char* key, int defaultValue) {
  std::string value;
  // The default covers only missing or empty values: "12abc" gives 12, and text without a leading
  // number gives 0.
  return valueForKey(key, &value) ? std::atoi(value.c_str()) : defaultValue;
}

std::string GxUserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
  std::string value;
  return valueForKey(key, &value) ? value : defaultValue;
}

void GxUserDefault::setBoolForKey(const char* key, bool value) {
  setStringForKey(key, value ? "true" : "false");
}

void GxUserDefault::setIntegerForKey(const char* key, int value) {
  if (!key) return;
  setStringForKey(key, std::to_string(value));
}

void GxUserDefault::setStringForKey(const char* key, const std::string& value) {
  if (!key) return;
  // The text goes in as a text node: libxml2 escapes it when the file is written.
  xmlNodePtr text = xmlNewText(xml(value.c_str()));
  if (!text) return;
  xmlNodePtr node = findElement(m_document, key);
  if (node) {
    // Old content goes first, so the element ends up with just the new text. Each child is
    // unlinked before it is freed, which also moves node->children on to the next one.
    while (node->children) {
      xmlNodePtr child = node->children;
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    }
    xmlAddChild(node, text);
    return;
  }
  xmlNodePtr root = m_document ? xmlDocGetRootElement(m_document) : nullptr;
  xmlNodePtr element = root ? xmlNewNode(nullptr, xml(key)) : nullptr;
  if (!element) {
    // No element took ownership of the text, so it is freed here.
    xmlFreeNode(text);
    return;
  }
  xmlAddChild(element, text);
  xmlAddChild(root, element);
}

void GxUserDefault::flush() {
  if (!m_document) return;
  // Re-creates the file when it was deleted while the program ran, so the
  // save below writes the values kept in memory back to a file that exists.
  sharedUserDefault();
  if (!saveDocument(m_document, m_path)) GxLog("GxUserDefault: cannot write %s", m_path.c_str());
}

}  // namespace gx
