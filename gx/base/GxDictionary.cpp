/*
 * Keeps retained objects in a uthash table whose links also give the insertion order. The first
 * accepted setObject fixes the kind of key, and lookups or removals with the other kind find
 * nothing. Both setObject overloads build a fresh node and hand it to store, which discards it,
 * inserts it or puts it in place of the old one. The table points at key bytes inside the nodes,
 * so a node must leave the table before it is deleted.
 */
#include "gx/base/GxDictionary.h"

#include <uthash.h>

#include <cstring>

#include "gx/base/GxString.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"

namespace gx {

struct GxDictionary::Node : GxDictElement {
  UT_hash_handle hh;
};

namespace {

// A long key is known by its last characters.
std::string_view keyTail(std::string_view key) {
  // A key of 300 characters loses its first 44. Long keys that agree in their last 256 characters
  // therefore share one entry, and storing, finding and removing must all shorten the key the same
  // way.
  return key.size() > GxDictElement::kMaxKeyLength
             ? key.substr(key.size() - GxDictElement::kMaxKeyLength)
             : key;
}

}  // namespace

// A node and its key text share one allocation.
GxDictionary::Node* GxDictionary::newNode(std::string_view key) {
  // The extra byte is for the NUL, so "abc" takes four bytes behind the node. An integer key
  // passes an empty view and gets just the NUL.
  void* memory = ::operator new(sizeof(Node) + key.size() + 1);
  auto* node = new (memory) Node();
  char* text = reinterpret_cast<char*>(node + 1);
  // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (!key.empty()) {
    std::memcpy(text, key.data(), key.size());
  }
  text[key.size()] = '\0';
  node->m_pKey = text;
  return node;
}

void GxDictionary::deleteNode(Node* node) {
  // The node was built by placement new in raw memory, so its destructor and the raw delete are
  // separate steps; a plain delete would not match the allocation.
  node->~Node();
  ::operator delete(node);
}

const GxDictElement& GxDictionary::Iterator::operator*() const { return *m_pNode; }

GxDictionary::Iterator& GxDictionary::Iterator::operator++() {
  m_pNode = static_cast<const Node*>(m_pNode->hh.next);
  return *this;
}

GxDictionary::~GxDictionary() { removeAllObjects(); }

GxDictionary* GxDictionary::create() {
  auto* dictionary = new GxDictionary();
  dictionary->autorelease();
  return dictionary;
}

GxDictionary* GxDictionary::createWithDictionary(GxDictionary* other) {
  auto* dictionary = static_cast<GxDictionary*>(other->copy());
  dictionary->autorelease();
  return dictionary;
}

unsigned int GxDictionary::count() const { return HASH_COUNT(m_pElements); }

GxDictionary::Iterator GxDictionary::begin() const { return Iterator(m_pElements); }

GxDictionary::Node* GxDictionary::find(const void* key, unsigned int length) const {
  Node* node = nullptr;
  HASH_FIND(hh, m_pElements, key, length, node);
  return node;
}

GxObject* GxDictionary::objectForKey(std::string_view key) const {
  if (m_eKeyKind != kKeyString) {
    return nullptr;
  }
  key = keyTail(key);
  const Node* node = find(key.data(), key.size());
  return node ? node->m_pObject : nullptr;
}

GxObject* GxDictionary::objectForKey(intptr_t key) const {
  if (m_eKeyKind != kKeyInteger) {
    return nullptr;
  }
  const Node* node = find(&key, sizeof key);
  return node ? node->m_pObject : nullptr;
}

GxString* GxDictionary::valueForKey(std::string_view key) const {
  // The cast gives null both for an absent key and for a value of another class, so both end in
  // the empty string.
  auto* string = dynamic_cast<GxString*>(objectForKey(key));
  return string ? string : GxString::create("");
}

bool GxDictionary::acceptKey(GxObject* obj, KeyKind kind) {
  if (!obj) {
    GxLog("GxDictionary: null object refused");
    return false;
  }
  if (m_eKeyKind != kKeyNone && m_eKeyKind != kind) {
    GxLog("GxDictionary: %s key refused, the dictionary has %s keys",
          kind == kKeyString ? "string" : "integer",
          m_eKeyKind == kKeyString ? "string" : "integer");
    return false;
  }
  // The kind stays set even when the dictionary is emptied later, so an emptied string dictionary
  // still refuses integer keys.
  m_eKeyKind = kind;
  return true;
}

void GxDictionary::setObject(GxObject* obj, std::string_view key) {
  if (!acceptKey(obj, kKeyString)) {
    return;
  }
  key = keyTail(key);
  // The key text is copied before store removes an old node, so the caller may pass the text of
  // the very element being replaced.
  Node* node = newNode(key);
  store(obj, node, node->m_pKey, key.size());
}

void GxDictionary::setObject(GxObject* obj, intptr_t key) {
  if (!acceptKey(obj, kKeyInteger)) {
    return;
  }
  Node* node = newNode({});
  node->m_iKey = key;
  // The whole key is hashed and compared: keys that differ only in their
  // high bytes stay apart.
  store(obj, node, &node->m_iKey, sizeof node->m_iKey);
}

void GxDictionary::store(GxObject* obj, Node* fresh, const void* key, unsigned int length) {
  Node* old = find(key, length);
  // The same object under the same key keeps its old node, and with it its place in the iteration
  // order; just the fresh node goes.
  if (old && old->m_pObject == obj) {
    deleteNode(fresh);
    return;
  }
  GxObject* previous = old ? old->m_pObject : nullptr;
  if (previous) {
    previous->retain();  // alive until the new value is in place
    remove(old);
  }
  insert(obj, fresh, key, length);
  if (previous) {
    previous->release();
  }
}

void GxDictionary::insert(GxObject* obj, Node* node, const void* key, unsigned int length) {
  obj->retain();
  node->m_pObject = obj;
  // uthash keeps this pointer instead of copying the key, so the key must lie inside the node and
  // stay unchanged while the node is in the table.
  HASH_ADD_KEYPTR(hh, m_pElements, key, length, node);
}

void GxDictionary::remove(Node* node) {
  HASH_DEL(m_pElements, node);
  GxObject* obj = node->m_pObject;
  deleteNode(node);
  // The release comes last because it may run a destructor that uses this dictionary, which by now
  // no longer holds the node.
  obj->release();
}

void GxDictionary::removeObjectForKey(std::string_view key) {
  if (m_eKeyKind != kKeyString) {
    return;
  }
  key = keyTail(key);
  if (Node* node = find(key.data(), key.size())) {
    remove(node);
  }
}

void GxDictionary::removeObjectForKey(intptr_t key) {
  if (m_eKeyKind != kKeyInteger) {
    return;
  }
  if (Node* node = find(&key, sizeof key)) {
    remove(node);
  }
}

void GxDictionary::removeAllObjects() {
  // The table goes first, so that a value's destructor sees an empty
  // dictionary; the elements stay linked in insertion order.
  Node* node = m_pElements;
  HASH_CLEAR(hh, m_pElements);
  while (node) {
    // The link is read before the node holding it is freed.
    auto* next = static_cast<Node*>(node->hh.next);
    GxObject* obj = node->m_pObject;
    deleteNode(node);
    obj->release();
    node = next;
  }
}

GxObject* GxDictionary::copyWithZone(GxZone*) {
  auto* dictionary = new GxDictionary();
  for (Node* node = m_pElements; node; node = static_cast<Node*>(node->hh.next)) {
    GxObject* copied = node->m_pObject->copy();
    if (m_eKeyKind == kKeyString) {
      // The stored length is used rather than the NUL, so a key with a NUL inside is copied whole.
      dictionary->setObject(copied, std::string_view(node->m_pKey, node->hh.keylen));
    } else {
      dictionary->setObject(copied, node->m_iKey);
    }
    // setObject has retained the copy, so the reference that copy() gave is dropped and the new
    // dictionary is left as the owner.
    copied->release();
  }
  return dictionary;
}

GxDictionary* GxDictionary::createWithContentsOfFileThreadSafe(const char* path) {
  return dictionaryWithContentsOfFile(path);
}

GxDictionary* GxDictionary::createWithContentsOfFile(const char* path) {
  GxDictionary* dictionary = createWithContentsOfFileThreadSafe(path);
  dictionary->autorelease();
  return dictionary;
}

}  // namespace gx
