#pragma once

namespace gx {
class GxNode;
}
class CSmPlayer;
struct SMonsterAttr;

// A big hero's figure: the monster row's shape as a summoned figure, built
// with the row's title; autoreleased, or null when it cannot be built.
CSmPlayer* CreateBigHeroFigure(const SMonsterAttr& monster);
// The figure put on a holder with the figure tag at the z-order, centred
// horizontally 20 points above the holder's bottom, without a name label,
// at the scale. Null when it cannot be built.
CSmPlayer* PutBigHeroFigure(gx::GxNode* holder, const SMonsterAttr& monster, int zOrder, float scale);
