/*
 * Builds a summon-type figure from a monster's attributes and, for the dialogs, hangs it into a
 * holder node under a fixed tag; null comes back when there is no holder or no figure.
 */
#include "game/dialogs/heroes/BigHeroFigure.h"

#include "game/data/CMonsterAttrTable.h"
#include "game/dialogs/heroes/CSmUIBigHeroChild1Dlg.h"
#include "game/scene/figures/CSmPlayer.h"

CSmPlayer* CreateBigHeroFigure(const SMonsterAttr& monster) {
  CSmPlayer* figure = CSmPlayer::create();
  if (figure == nullptr) return nullptr;
  figure->SetShapeID(static_cast<int32_t>(monster.m_nShapeID));
  figure->SetPersonType(PERSON_TYPE_NPC_SUMMON);
  figure->BuildPlayer(0, 0, monster.m_strTitle, -1, false);
  return figure;
}

CSmPlayer* PutBigHeroFigure(gx::GxNode* holder, const SMonsterAttr& monster, int zOrder, float scale) {
  if (holder == nullptr) return nullptr;
  CSmPlayer* figure = CreateBigHeroFigure(monster);
  if (figure == nullptr) return nullptr;
  holder->addChild(figure, zOrder, CSmUIBigHeroChild1Dlg::kFigureTag);
  // SetName and setName are separate methods: the first is given an empty text, the second the
  // monster's title.
  figure->SetName("");
  figure->setPosition(gx::GxPoint(holder->getContentSize().width / 2, 20));
  figure->setName(monster.m_strTitle);
  figure->setScale(scale);
  return figure;
}
