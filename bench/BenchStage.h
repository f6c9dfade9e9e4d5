#pragma once

#include <memory>

// The stage a benchmark plays on (its engine, fixtures and dialogs), held
// for the program: made when a benchmark first asks for it and ended,
// with everything the benchmark left on it, when that benchmark reports
// (bench/BenchMain.cpp), which is after all its repetitions. Run in turn,
// a benchmark's first repetition starts from the engine as a new program
// has it (but for the few pools of the game that belong to the process)
// and the later ones play on the stage the first grew; with
// interleaved repetitions a benchmark may also meet a stage of its kind
// that another one left. A benchmark that asks for a stage of another kind
// while one is held ends the held one first: two stages never live at once.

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
