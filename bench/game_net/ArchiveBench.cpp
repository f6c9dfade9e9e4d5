// Archive encode and decode against memcpy of the same bytes and protobuf on
// the same content: a record of 100 nested items (about 20 KB), a record of
// five integers, and the unpacking of a full 51,200-byte united packet.
#include <benchmark/benchmark.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "game/net/ArchiveContainers.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/PacketUnite.h"
#include "game/net/RecordBytes.h"
#include "game_net/archive_compare.pb.h"

namespace {

// With four-byte integers and an eight-byte uid, an item from MakeBag holds 144 bytes of text, 40
// of values and 20 of other fields: 204, or 20,400 for the hundred before any lengths are added.
struct SItem {
  int id = -1;
  unsigned int tableID = 0xFFFFFFFF;
  std::string name;
  std::string desc;
  std::vector<int> values;
  float factor = 1;
  long long uid = -1;
  // One method serves both writing and reading, the direction being the serializer's. The order of
  // the calls is therefore the order of the bytes, and a field added or moved here changes both
  // sides together.
  void Serialize(CSerializer& ar) {
    SerializeValue(ar, id);
    SerializeValue(ar, tableID);
    SerializeValue(ar, name);
    SerializeValue(ar, desc);
    SerializeList<unsigned char>(ar, values);
    SerializeValue(ar, factor);
    SerializeValue(ar, uid);
  }
};

struct SBag {
  unsigned char kind = 0;
  std::vector<SItem> items;
  void Serialize(CSerializer& ar) {
    SerializeValue(ar, kind);
    SerializeList<unsigned short>(ar, items);
  }
};

struct SSmall {
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  void Serialize(CSerializer& ar) {
    // The stream operators differ by direction, so the two branches must name the fields in the
    // same order; otherwise values would come back in the wrong fields.
    if (ar.IsStoring()) {
      ar << a << b << c << d << e;
    } else {
      ar >> a >> b >> c >> d >> e;
    }
  }
};

// The content depends only on the index, so each call gives the same bag and the formats are
// compared on equal data. Item 27 has id 1027, tableID 500999, a name of 96 'b's and values from
// 2700 to 11700. The uids lie above the 32-bit range and need the full long long.
SBag MakeBag() {
  SBag bag;
  bag.kind = 3;
  for (int i = 0; i < 100; ++i) {
    SItem item;
    item.id = 1000 + i;
    item.tableID = 500000 + static_cast<unsigned>(i) * 37;
    item.name = std::string(96, static_cast<char>('a' + i % 26));
    item.desc = std::string(48, 'd');
    for (int v = 0; v < 10; ++v) {
      item.values.push_back(i * 100 + v * 1000);
    }
    item.factor = 1.5f;
    item.uid = 9000000000LL + i;
    bag.items.push_back(item);
  }
  return bag;
}

orlyx_bench::Bag MakeProtoBag(const SBag& bag) {
  orlyx_bench::Bag proto;
  proto.set_kind(bag.kind);
  for (const auto& item : bag.items) {
    // The message owns the added item; the pointer only serves to fill it in place.
    auto* p = proto.add_items();
    p->set_id(item.id);
    p->set_table_id(item.tableID);
    p->set_name(item.name);
    p->set_desc(item.desc);
    for (int v : item.values) {
      p->add_values(v);
    }
    p->set_factor(item.factor);
    p->set_uid(item.uid);
  }
  return proto;
}

template <class T>
bool Read(const CMemoryBuffer& bytes, T& record) {
  // Each call makes its own buffer and serializer, so the source bytes can be read again from the
  // start in the next round. Making them is part of the decode time.
  CMemoryBuffer buffer(bytes.GetData(), bytes.GetLength());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  record.Serialize(ar);
  return !ar.IsFailed();
}

void Memcpy(benchmark::State& state, const CMemoryBuffer& bytes) {
  // The target is allocated once, outside the loop, so the copy alone is timed.
  std::vector<uint8_t> out(bytes.GetLength());
  for (auto _ : state) {
    std::memcpy(out.data(), bytes.GetData(), bytes.GetLength());
    // These two calls make the compiler treat the copied bytes as used; without them it could drop
    // the copy.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * bytes.GetLength());
}

// ---- 100 nested items ----

void BM_BagEncode_Archive(benchmark::State& state) {
  SBag bag = MakeBag();
  for (auto _ : state) {
    // A new buffer is made and released in each round, so its allocation counts in the encode
    // time.
    CMemoryBuffer buffer = WriteRecord(bag);
    benchmark::DoNotOptimize(buffer.GetData());
  }
  // The size comes from one more encode after the loop, outside the timing.
  state.counters["bytes"] = WriteRecord(bag).GetLength();
}

void BM_BagDecode_Archive(benchmark::State& state) {
  SBag bag = MakeBag();
  const CMemoryBuffer bytes = WriteRecord(bag);
  for (auto _ : state) {
    // A fresh record each round means that the strings and lists are filled from empty; destroying
    // them is timed too.
    SBag read;
    benchmark::DoNotOptimize(Read(bytes, read));
  }
}

void BM_BagCopy_Memcpy(benchmark::State& state) {
  SBag bag = MakeBag();
  Memcpy(state, WriteRecord(bag));
}

void BM_BagEncode_Protobuf(benchmark::State& state) {
  const orlyx_bench::Bag proto = MakeProtoBag(MakeBag());
  std::string out;
  for (auto _ : state) {
    // The string lives outside the loop and in practice keeps its capacity when cleared, so later
    // rounds need not grow it again.
    out.clear();
    proto.SerializeToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}

void BM_BagDecode_Protobuf(benchmark::State& state) {
  const std::string bytes = MakeProtoBag(MakeBag()).SerializeAsString();
  for (auto _ : state) {
    orlyx_bench::Bag read;
    benchmark::DoNotOptimize(read.ParseFromString(bytes));
  }
}

// ---- five integers ----

SSmall MakeSmall() { return SSmall{7, -1, 300, 123456, 42}; }

void BM_SmallEncode_Archive(benchmark::State& state) {
  SSmall small = MakeSmall();
  for (auto _ : state) {
    CMemoryBuffer buffer = WriteRecord(small);
    benchmark::DoNotOptimize(buffer.GetData());
  }
}

void BM_SmallDecode_Archive(benchmark::State& state) {
  SSmall small = MakeSmall();
  const CMemoryBuffer bytes = WriteRecord(small);
  for (auto _ : state) {
    SSmall read;
    benchmark::DoNotOptimize(Read(bytes, read));
  }
}

void BM_SmallCopy_Memcpy(benchmark::State& state) {
  SSmall small = MakeSmall();
  Memcpy(state, WriteRecord(small));
}

// Takes its values from MakeSmall, so a change there reaches both formats.
orlyx_bench::Small MakeProtoSmall() {
  orlyx_bench::Small proto;
  const SSmall s = MakeSmall();
  proto.set_a(s.a);
  proto.set_b(s.b);
  proto.set_c(s.c);
  proto.set_d(s.d);
  proto.set_e(s.e);
  return proto;
}

void BM_SmallEncode_Protobuf(benchmark::State& state) {
  const orlyx_bench::Small proto = MakeProtoSmall();
  std::string out;
  for (auto _ : state) {
    out.clear();
    proto.SerializeToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
}

void BM_SmallDecode_Protobuf(benchmark::State& state) {
  const std::string bytes = MakeProtoSmall().SerializeAsString();
  for (auto _ : state) {
    orlyx_bench::Small read;
    benchmark::DoNotOptimize(read.ParseFromString(bytes));
  }
}

// ---- a full united packet: 49 entries of 1,024 bytes and one of 674 ----

std::vector<std::pair<uint16_t, std::string>> UniteEntries() {
  std::vector<std::pair<uint16_t, std::string>> entries;
  for (int i = 0; i < 49; ++i) {
    // The ids run from 35004 to 35052 and fit in 16 bits. Entry i is filled with the byte i, so
    // the first payload is all zero bytes: payloads must be passed on with their size, never as C
    // strings.
    entries.emplace_back(35004 + i, std::string(1024, static_cast<char>(i)));
  }
  entries.emplace_back(35100, std::string(674, 'z'));
  return entries;
}

// Builds the packet in two layers: the entries are written one after another into an inner buffer,
// which then becomes the body of the outer record. The payloads alone come to 49 * 1,024 + 674 =
// 50,850 bytes.
CMemoryBuffer UniteBytes() {
  CMemoryBuffer inner;
  CSerializer ar;
  ar.BeginWriting(inner, true);
  for (const auto& [id, payload] : UniteEntries()) {
    SPacketUniteInfo info;
    info.m_MsgID = id;
    info.m_Buffer.Write(payload.data(), static_cast<uint32_t>(payload.size()));
    info.Serialize(ar);
  }
  ar.EndWriting();
  SPacketUniteSystem packet;
  // Must equal the number of entries from UniteEntries, 49 and the last one; it is not derived
  // from them.
  packet.m_Count = 50;
  packet.m_Buffer = inner;
  return WriteRecord(packet);
}

void BM_UniteUnpack_Archive(benchmark::State& state) {
  const CMemoryBuffer bytes = UniteBytes();
  for (auto _ : state) {
    SPacketUniteSystem packet;
    // Unpacking takes two timed steps: the outer record is read first, then its body is split into
    // the list. The protobuf counterpart gets its entries from a single parse.
    Read(bytes, packet);
    std::list<SPacketUniteInfo> list;
    benchmark::DoNotOptimize(SPacketUniteSystem::Unpack(packet, list));
  }
  state.counters["bytes"] = bytes.GetLength();
}

void BM_UniteCopy_Memcpy(benchmark::State& state) { Memcpy(state, UniteBytes()); }

void BM_UniteUnpack_Protobuf(benchmark::State& state) {
  orlyx_bench::Unite proto;
  for (const auto& [id, payload] : UniteEntries()) {
    auto* entry = proto.add_entries();
    entry->set_id(id);
    entry->set_payload(payload);
  }
  const std::string bytes = proto.SerializeAsString();
  for (auto _ : state) {
    orlyx_bench::Unite read;
    benchmark::DoNotOptimize(read.ParseFromString(bytes));
  }
}

}  // namespace

// Benchmarks run in the order they are registered, which keeps the rows of one content together in
// the output for comparison.
BENCHMARK(BM_BagEncode_Archive);
BENCHMARK(BM_BagDecode_Archive);
BENCHMARK(BM_BagCopy_Memcpy);
BENCHMARK(BM_BagEncode_Protobuf);
BENCHMARK(BM_BagDecode_Protobuf);
BENCHMARK(BM_SmallEncode_Archive);
BENCHMARK(BM_SmallDecode_Archive);
BENCHMARK(BM_SmallCopy_Memcpy);
BENCHMARK(BM_SmallEncode_Protobuf);
BENCHMARK(BM_SmallDecode_Protobuf);
BENCHMARK(BM_UniteUnpack_Archive);
BENCHMARK(BM_UniteCopy_Memcpy);
BENCHMARK(BM_UniteUnpack_Protobuf);
