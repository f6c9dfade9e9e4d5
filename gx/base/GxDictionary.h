#pragma once

#include <cstdint>
#include <string_view>

#include "gx/base/GxObject.h"

namespace gx {

class GxString;

// One entry of a dictionary. A string key keeps at most its last 256
// characters.
class GxDictElement {
 public:
  static constexpr unsigned int kMaxKeyLength = 256;

  const char* getStrKey() const { return m_pKey; }
  intptr_t getIntKey() const { return m_iKey; }
  GxObject* getObject() const { return m_pObject; }

 private:
  friend class GxDictionary;
  const char* m_pKey = "";  // NUL-terminated; empty for an integer key
  intptr_t m_iKey = 0;
  GxObject* m_pObject = nullptr;
};

// A hash map from keys to retained objects, iterated in insertion order. One
// dictionary uses one kind of key for its whole life: strings or integers.
class GxDictionary : public GxObject {
  struct Node;

 public:
  enum KeyKind { kKeyNone = 0, kKeyString = 1, kKeyInteger = 2 };

  // Walks the elements in insertion order; the dictionary must not change
  // during the walk.
  class Iterator {
   public:
    const GxDictElement& operator*() const;
    const GxDictElement* operator->() const { return &**this; }
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return m_pNode == other.m_pNode; }

   private:
    friend class GxDictionary;
    explicit Iterator(const Node* node) : m_pNode(node) {}
    const Node* m_pNode;
  };

  GxDictionary() = default;
  ~GxDictionary() override;

  // Autoreleased; createWithDictionary makes a deep copy.
  static GxDictionary* create();
  static GxDictionary* createWithDictionary(GxDictionary* other);
  // The property list in the file (see dictionaryWithContentsOfFile): never
  // null, empty when the file is missing or holds no dictionary. The first is
  // owned by the caller, the second autoreleased.
  static GxDictionary* createWithContentsOfFileThreadSafe(const char* path);
  static GxDictionary* createWithContentsOfFile(const char* path);

  unsigned int count() const;
  KeyKind getKeyKind() const { return m_eKeyKind; }
  Iterator begin() const;
  Iterator end() const { return Iterator(nullptr); }

  // Null when absent.
  GxObject* objectForKey(std::string_view key) const;
  GxObject* objectForKey(intptr_t key) const;
  // The string stored under the key; an empty autoreleased string when the
  // key is absent or holds another kind of object.
  GxString* valueForKey(std::string_view key) const;

  // Stores obj under the key. Replacing a value moves the key to the end of
  // the iteration order; storing the same object again changes nothing. A
  // null object, or a key of the other kind than the dictionary's, is
  // refused with a log line.
  void setObject(GxObject* obj, std::string_view key);
  void setObject(GxObject* obj, intptr_t key);
  void removeObjectForKey(std::string_view key);
  void removeObjectForKey(intptr_t key);
  // Releases every value, in insertion order.
  void removeAllObjects();

  // A new dictionary holding a copy of every value under the same keys.
  GxObject* copyWithZone(GxZone* zone) override;

 private:
  bool acceptKey(GxObject* obj, KeyKind kind);
  static Node* newNode(std::string_view key);
  static void deleteNode(Node* node);
  Node* find(const void* key, unsigned int length) const;
  void insert(GxObject* obj, Node* node, const void* key, unsigned int length);
  void store(GxObject* obj, Node* fresh, const void* key, unsigned int length);
  void remove(Node* node);

  Node* m_pElements = nullptr;
  KeyKind m_eKeyKind = kKeyNone;
};

}  // namespace gx
