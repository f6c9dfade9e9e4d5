#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace gx {

// A list for the length of a scope, lent from lists of its element type that
// keep their capacity: once the lists have grown to what a frame needs, the
// frame's searches and hits allocate nothing. A scope inside another (a hit
// within a search's loop) gets a list of its own; each loan starts empty.
template <class T>
class GxScratchList {
 public:
  GxScratchList() : m_List(Take()) {}
  ~GxScratchList() { --Used(); }
  GxScratchList(const GxScratchList&) = delete;
  GxScratchList& operator=(const GxScratchList&) = delete;

  std::vector<T>& operator*() { return m_List; }
  std::vector<T>* operator->() { return &m_List; }

 private:
  // A deque, so that lending one more list moves none of those lent. Never
  // destroyed: a node cleaned up by a static's destructor at exit still
  // borrows a list.
  static std::deque<std::vector<T>>& Lists() {
    static auto* lists = new std::deque<std::vector<T>>();
    return *lists;
  }
  static std::size_t& Used() {
    static std::size_t used = 0;
    return used;
  }
  static std::vector<T>& Take() {
    if (Used() == Lists().size()) Lists().emplace_back();
    std::vector<T>& list = Lists()[Used()++];
    list.clear();
    return list;
  }

  std::vector<T>& m_List;
};

}  // namespace gx
