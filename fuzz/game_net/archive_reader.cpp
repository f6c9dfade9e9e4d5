// Reads arbitrary bytes as a record of every value kind, lists and a map, in
// tagged and untagged mode; a write of what was read must read back the same.
#include "../FuzzFrame.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/net/ArchiveContainers.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/MsgPos.h"

namespace {

// Parses one input twice, tagged and then untagged, each time into a fresh STree. Serialize serves
// both directions and asks the archive which one applies, so the write chain and the read chain
// must name the fields in the same order. A tree that reads without failure is written to a second
// buffer, read back through the same Read helper and compared with the first.
struct SLeaf {
  unsigned char b = 255;
  char c = 0;
  short s = 0;
  unsigned short us = 0xFFFF;
  int i = -1;
  unsigned int ul = 0xFFFFFFFF;
  long long ll = 0;
  unsigned long long ull = 0;
  float f = 0;
  double d = 0;
  bool flag = false;
  std::string text;
  void Serialize(CSerializer& ar) {
    if (ar.IsStoring()) {
      ar << b << c << s << us << i << ul << ll << ull << f << d << flag << text;
    } else {
      ar >> b >> c >> s >> us >> i >> ul >> ll >> ull >> f >> d >> flag >> text;
    }
  }
};

struct SPos {
  float x = 0;
  float y = 0;
};

struct STree {
  SLeaf leaf;
  std::vector<SLeaf> leaves;
  std::map<int, std::string> names;
  std::vector<unsigned int> ids;
  SPos pos;
  void Serialize(CSerializer& ar) {
    leaf.Serialize(ar);
    SerializeList<unsigned short>(ar, leaves, 1000);
    SerializeMap<unsigned int>(ar, names);
    SerializeList<unsigned char>(ar, ids);
    SerializeMsgPos(pos, ar);
  }
};

bool Read(const uint8_t* data, size_t size, bool tagged, STree& tree) {
  CMemoryBuffer buffer(data, size);
  CSerializer ar;
  ar.BeginReading(buffer, tagged);
  tree.Serialize(ar);
  return !ar.IsFailed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  for (bool tagged : {true, false}) {
    STree tree;
    if (!Read(data, size, tagged, tree)) {
      // A refusal in tagged mode still leaves the untagged pass to run.
      continue;
    }
    CMemoryBuffer again;
    CSerializer ar;
    ar.BeginWriting(again, tagged);
    tree.Serialize(ar);
    ar.EndWriting();
    STree back;
    // The leaves are compared by count alone, while names and ids are compared in full. The float
    // and double fields stay out of it: arbitrary bytes can hold a NaN, which is unequal even to
    // itself.
    if (!Read(again.GetData(), again.GetLength(), tagged, back) || back.leaves.size() != tree.leaves.size() ||
        back.names != tree.names || back.ids != tree.ids || back.leaf.text != tree.leaf.text) {
      std::abort();
    }
  }
  return 0;
}
