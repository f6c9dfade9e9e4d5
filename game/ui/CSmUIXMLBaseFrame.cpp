// Resizing a framed layout window: its background picture (tag 200) and its
// nine frame pieces (tags 201 to 209) follow the new size.
#include "game/ui/CSmUIXMLBase.h"

namespace {

// SetWndSize loops from kCentre to kBottomRight and uses the tag less kCentre as array index, so
// these values must stay consecutive with those two at the ends: kBottomRight, 209, gives index 8.
enum {
  kBackground = 200,
  kCentre = 201,
  kTop,
  kBottom,
  kLeft,
  kRight,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
};

}  // namespace

void CSmUIXMLBase::SetWndSize(const gx::GxSize& size) {
  gx::GxNode* root = GetRootWnd();
  if (!root) return;
  const float W = size.width;
  const float H = size.height;
  setContentSize(size);
  root->setContentSize(size);
  if (gx::GxNode* background = root->getChildByTag(kBackground)) {
    const gx::GxSize& own = background->getContentSize();
    background->setScaleX(W / own.width);
    background->setScaleY(H / own.height);
  }
  gx::GxNode* piece[10] = {};
  // The nine pieces are collected before one is moved. If one is missing the frame stays
  // untouched, though the window size and the background have already changed.
  for (int tag = kCentre; tag <= kBottomRight; ++tag) {
    piece[tag - kCentre] = root->getChildByTag(tag);
    if (!piece[tag - kCentre]) return;
  }
  auto at = [&](int tag) { return piece[tag - kCentre]; };
  auto w = [&](int tag) { return at(tag)->getContentSize().width; };
  auto h = [&](int tag) { return at(tag)->getContentSize().height; };
  // What is left between the borders: with W 300, a left piece 20 wide and a right piece 30 wide,
  // it is 250, and a centre piece 50 wide gets scale 5.
  const float innerWidth = W - w(kLeft) - w(kRight);
  const float innerHeight = H - h(kTop) - h(kBottom);
  at(kCentre)->setPosition(gx::GxPoint(w(kLeft), h(kBottom)));
  at(kCentre)->setScaleX(innerWidth / w(kCentre));
  at(kCentre)->setScaleY(innerHeight / h(kCentre));
  // Positions count from the bottom left and name a piece's lower left corner, hence the piece's
  // own height is taken off H. Edges stretch along one axis only and keep their thickness.
  at(kTop)->setPosition(gx::GxPoint(w(kLeft), H - h(kTop)));
  at(kTop)->setScaleX(innerWidth / w(kTop));
  at(kBottom)->setPosition(gx::GxPoint(w(kLeft), 0));
  at(kBottom)->setScaleX(innerWidth / w(kBottom));
  at(kLeft)->setPosition(gx::GxPoint(0, h(kBottom)));
  at(kLeft)->setScaleY(innerHeight / h(kLeft));
  at(kRight)->setPosition(gx::GxPoint(W - w(kRight), h(kBottom)));
  at(kRight)->setScaleY(innerHeight / h(kRight));
  at(kTopLeft)->setPosition(gx::GxPoint(0, H - h(kTopLeft)));
  at(kTopRight)->setPosition(gx::GxPoint(W - w(kTopRight), H - h(kTopRight)));
  // The bottom-right corner lines up with the top-right one.
  at(kBottomRight)->setPosition(gx::GxPoint(W - w(kTopRight), 0));
}
