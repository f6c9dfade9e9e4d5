#pragma once

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
}

// The motions the dead war's dialogs share, from their rest position.

// Drops in from 400 points below with a small bounce, hidden for a moment.
void PlayDeadWarDropIn(gx::GxNode* dialog, const gx::GxPoint& rest);
// Dips 40 points, then leaves 400 points up and hides after 0.6 s; the
// dialog's motions under way stop first.
void PlayDeadWarLeave(gx::GxNode* dialog, const gx::GxPoint& rest);
// The same leave beside the motions under way.
void PlayDeadWarLeaveMoves(gx::GxNode* dialog, const gx::GxPoint& rest);
// Turns the node like a card about its middle in twice kFlipHalfSeconds.
constexpr float kFlipHalfSeconds = 0.2f;
void FlipLikeACard(gx::GxNode* node);
// The scene's tint behind the dead war's dialogs fades in and out so long.
constexpr float kDeadWarTintFade = 0.5f;
// The reason the dead war's dialogs give for leaving the run's scene.
constexpr int kDeadWarLeaveReason = 11;
