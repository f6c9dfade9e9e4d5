// Scripted displacement of a battle unit along a motion curve.
#include "game/data/CRuleFFuncTable.h"
#include "game/data/CRuleRelativePosTable.h"
#include "game/protocol/Direction.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"

namespace {

// Either flag refuses a new displacement in StartPosControl; one already running is not stopped by
// them.
constexpr int kFlagNoControl1 = 21;
constexpr int kFlagNoControl2 = 22;

// The columns of a relative-position rule.
struct SRelativeRule {
  // The mode columns are read as signed numbers because -1 in a direction mode means that no
  // offset is applied to that end.
  explicit SRelativeRule(const SRuleRelativePos& r)
      : startMode(static_cast<int32_t>(r.m_Values1To6[0])),
        startDirMode(static_cast<int32_t>(r.m_Values1To6[1])),
        endMode(static_cast<int32_t>(r.m_Values1To6[2])),
        endDirMode(static_cast<int32_t>(r.m_Values1To6[3])),
        active(static_cast<int32_t>(r.m_Values1To6[4])),
        follow(static_cast<int32_t>(r.m_Values1To6[5])),
        startDistance(r.m_fValues7To12[0]),
        startAngle1(r.m_fValues7To12[1]),
        startAngle2(r.m_fValues7To12[2]),
        endDistance(r.m_fValues7To12[3]),
        endAngle1(r.m_fValues7To12[4]),
        endAngle2(r.m_fValues7To12[5]) {}
  int startMode, startDirMode, endMode, endDirMode, active, follow;
  float startDistance, startAngle1, startAngle2, endDistance, endAngle1, endAngle2;
};

SPosVector MapVector(const gx::GxPoint& p) { return {p.x, 0, p.y}; }

// A figure's facing as a ground direction.
SPosVector Facing(const CSmPerson* person) {
  if (!person) return {};
  SPosVector dir;
  GEG_CalcDirFromYaw(dir.x, dir.y, person->GetDir());
  return dir;
}

}  // namespace

void CSmBattleUnit::SetPosControlId(int index, int32_t value) {
  if (index >= 0 && index < SPosControlMng::kIdCount) m_PosControl.m_Ids[index] = value;
}

// Begins a displacement unless one is already open, so a running move is never replaced halfway.
// The ids go in after ClearPosControl, which would wipe them, and before the two calls below,
// which look their table rows up by them.
void CSmBattleUnit::StartPosControl(uint32_t ruleId, uint32_t curveId) {
  if (ruleId == UINT32_MAX || curveId == UINT32_MAX) return;
  if (IsHaveAttachStateFlag(kFlagNoControl1) || IsHaveAttachStateFlag(kFlagNoControl2) || m_PosControl.IsOpen(0)) {
    return;
  }
  ClearPosControl();
  m_PosControl.m_Ids[SPosControlMng::kRuleId] = static_cast<int32_t>(ruleId);
  m_PosControl.m_Ids[SPosControlMng::kCurveId] = static_cast<int32_t>(curveId);
  BuildPosCurve();
  InitPosControl();
}

void CSmBattleUnit::BuildPosCurve() {
  const SRuleFFunc* rule = FindRuleFFunc(static_cast<uint32_t>(m_PosControl.m_Ids[SPosControlMng::kCurveId]));
  if (!rule) return;
  // The duration is the sum of the segments in use: two of 0.2 and 0.3 seconds give 0.5. A segment
  // without an id adds no time, since UpdatePosControl keeps the control open until the whole
  // duration has passed.
  m_PosControl.m_fDuration = 0;
  for (int k = 0; k < SRuleFFunc::kSegmentCount; ++k) {
    if (rule->m_SegmentIDs[k] == UINT32_MAX) continue;
    m_PosControl.m_Curve.AddSegment(rule->m_Durations[k], rule->m_SegmentIDs[k]);
    m_PosControl.m_fDuration += rule->m_Durations[k];
  }
}

// The target is looked up by its tag on each call and no pointer is kept, so callers must expect
// null when the scene finds no such figure.
CSmPerson* CSmBattleUnit::GetPosControlTarget() const {
  const CSmScene* scene = GetScene();
  return scene ? scene->GetPersonByTag(static_cast<uint32_t>(m_PosControl.m_Ids[SPosControlMng::kTargetTag]))
               : nullptr;
}

// Works out where the curve starts and ends from the rule's modes, then opens the control. Without
// a rule row or a scene the control stays closed and the unit is not moved.
void CSmBattleUnit::InitPosControl() {
  const SRuleRelativePos* row = FindRuleRelativePos(static_cast<uint32_t>(m_PosControl.m_Ids[SPosControlMng::kRuleId]));
  if (!row || !GetScene()) return;
  const SRelativeRule rule(*row);
  const CSmPerson* target = GetPosControlTarget();
  const SPosVector own = MapVector(m_tMapPos);
  const SPosVector targetPos = target ? MapVector(target->GetMapPos()) : SPosVector{};
  SPosVector start = rule.startMode == 1 ? targetPos : own;
  SPosVector end = rule.endMode == 2 ? m_PosControl.m_tAimPoint : rule.endMode == 1 ? targetPos : own;
  if (rule.startDirMode != -1) {
    // Mode 2 aims from the unshifted start to the end. The start is moved here first, so mode 2 of
    // the end direction further down measures from the shifted start.
    SPosVector dir = rule.startDirMode == 2 ? (end - start).Normalised()
                     : rule.startDirMode == 1 ? Facing(target)
                                              : Facing(this);
    dir = PosTurnDirection(dir, rule.startAngle1, rule.startAngle2);
    start.x += dir.x * rule.startDistance;
    start.y += dir.y * rule.startDistance;
  }
  if (rule.endDirMode != -1) {
    SPosVector dir;
    switch (rule.endDirMode) {
      case 0: dir = Facing(this); break;
      case 1: dir = Facing(target); break;
      case 2: dir = (end - start).Normalised(); break;
      case 3:
        if (target && target->IsPlayer()) {
          const SPosVector towards = targetPos - start;
          // Nearer than 0.002 the vector to the target is too short to give a direction, so the
          // target's facing stands in for it.
          dir = towards.Length() < 0.002f ? Facing(target) : towards.Normalised();
        }
        break;
      default: break;
    }
    dir = PosTurnDirection(dir, rule.endAngle1, rule.endAngle2);
    // A negative distance stops short of the end point: with the start at (10, 5), the end at (14,
    // 5), mode 2 and no turn, the direction is (1, 0) and a distance of -1 gives (13, 5).
    end = end + dir * rule.endDistance;
  }
  SPosControl3& curve = m_PosControl.m_Curve;
  curve.m_tOutput = curve.m_tOrigin = curve.m_tStart = start;
  curve.m_tEnd = end;
  // Opened last, once both ends are set, because an open control is what UpdatePosControl acts on
  // and what holds UpdateBigState back.
  m_PosControl.m_nOpen = 1;
}

void CSmBattleUnit::UpdatePosControl(float dt) {
  if (!m_PosControl.IsOpen(0)) return;
  const SRuleRelativePos* row = FindRuleRelativePos(static_cast<uint32_t>(m_PosControl.m_Ids[SPosControlMng::kRuleId]));
  if (!row) return;
  const SRelativeRule rule(*row);
  // A switched-off rule never moves the unit: the control closes, since an
  // open one holds back every skill request.
  if (rule.active == 0 || rule.active == -1) {
    m_PosControl.Clear();
    return;
  }
  // The move follows its target.
  if (const CSmPerson* target = GetPosControlTarget(); target && (rule.endMode == 1 || rule.follow == 1)) {
    // This replaces the end worked out by InitPosControl with the target's present position,
    // without the rule's end distance.
    m_PosControl.m_Curve.m_tEnd = MapVector(target->GetMapPos());
  }
  m_PosControl.m_fElapsed += dt;
  m_PosControl.m_Curve.Advance(dt);
  const gx::GxPoint next(m_PosControl.m_Curve.m_tOutput.x, m_PosControl.m_Curve.m_tOutput.y);
  // The step of this frame has to be taken before SetMapPos changes m_tMapPos.
  m_tPosControlStep = gx::GxPoint(next.x - m_tMapPos.x, next.y - m_tMapPos.y);
  SetMapPos(next, true);
  // Checked after the move, so the output of the last frame still reaches the unit before the
  // control closes.
  if (m_PosControl.m_fElapsed > m_PosControl.m_fDuration) m_PosControl.Clear();
}

// Closes the control but saves what a caller sets before StartPosControl; InitPosControl reads
// both the aim point and the target tag after this has run.
void CSmBattleUnit::ClearPosControl() {
  // The aim point and the target stay for the next control.
  const SPosVector aim = m_PosControl.m_tAimPoint;
  const int32_t target = m_PosControl.m_Ids[SPosControlMng::kTargetTag];
  m_PosControl.Clear();
  m_PosControl.m_tAimPoint = aim;
  m_PosControl.m_Ids[SPosControlMng::kTargetTag] = target;
}
