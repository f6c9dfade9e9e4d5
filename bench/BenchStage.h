#pragma once

#include <memory>

// The stage a benchmark plays on (its engine, fixtures and dialogs), held
// for the program: made when a benchmark first asks for it and ended,
// with everything the benchmark left on it, as soon as that benchmark has
// reported (bench/BenchMain.cpp), so that every benchmark starts from the
// engine as a new program has it, whatever ran before it and in any order.
// A benchmark that asks for a stage of another kind while one is held ends
// the held one first: two stages never live at once.

namespace benchstage {

struct SHeld {
  virtual ~SHeld() = default;
};

template <class T>
struct SHeldStage : SHeld {
  T m_Stage;
};

// The held stage, null when none; `kind` tells the kinds apart.
SHeld* Held(const void* kind);
// Ends the held stage and holds a new one of `kind`, made by `make`.
SHeld* Hold(std::unique_ptr<SHeld> (*make)(), const void* kind);

template <class T>
inline constexpr char kKind = 0;

template <class T>
std::unique_ptr<SHeld> Make() {
  return std::make_unique<SHeldStage<T>>();
}

}  // namespace benchstage

// The held stage of kind T, made (after ending the held one) when none is
// held.
template <class T>
T& BenchStage() {
  benchstage::SHeld* held = benchstage::Held(&benchstage::kKind<T>);
  if (held == nullptr) held = benchstage::Hold(&benchstage::Make<T>, &benchstage::kKind<T>);
  return static_cast<benchstage::SHeldStage<T>*>(held)->m_Stage;
}

// Ends the held stage, if any.
void EndBenchStage();
