/*
 * Runs the map the player is on: it loads the tiled map, places its objects and figures, carries
 * the own figure from map to map, and moves figures, tips and camera every frame. EnterMap is the
 * main path: it sets the own figure aside when a mission is entered or left, clears the old map,
 * builds the new one and puts the figure back. Until it has set m_bBuilt, the timed updates return
 * at once. Chosen figures are remembered by tag and looked up in the person layer, so no pointer
 * to a removed figure is kept. The current scene and its pools are global.
 */
#include "game/scene/CSmScene.h"

#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CommonFunctions.h"
#include "game/data/DictionaryFile.h"
#include "game/data/ResourceName.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SMapObject.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/SceneEffects.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CAtEffectPool.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmBullet.h"
#include "game/scene/figures/CSmBulletPool.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/ui/SoundPlaying.h"
#include "game/ui/TouchPriority.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/maps/GxParallaxNode.h"
#include "gx/maps/GxTMXLayer.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXObjectGroup.h"
#include "gx/maps/GxTMXTiledMap.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/platform/GxLog.h"
#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace gx;

namespace {

constexpr char kSceneFolder[] = "Images/god_res/Scene/";
constexpr char kSceneTable[] = "Images/god_res/Scene/scene_cfg.xml";
// MapXtoScreenX(0.3): the margin kept free at the move rectangle's sides.
constexpr float kMoveMargin = 38;
// In points per second, so at 60 frames a second one step is 300 / 60 = 5 points.
constexpr float kCameraSpeed = 300;
// A map taller than this follows the own player at once, keeping its foot
// this high on the screen; a lower one scrolls towards it in steps.
constexpr float kTallMap = 1000;
constexpr float kCameraFootY = 280;

// Set by the newest scene; a destructor clears it only if it still points to the scene being
// destroyed.
CSmScene* g_pScene = nullptr;
// The scene's effect and bullet pools, made and deleted with the scene (a scene never
// deleted keeps it to the end, as it keeps its nodes).
CAtEffectPool* g_pEffectPool = nullptr;
CSmBulletPool* g_pBulletPool = nullptr;

// A group or object property as text; missing reads as empty.
std::string Text(GxDictionary* dictionary, const char* key) {
  GxString* value = dictionary ? dictionary->valueForKey(key) : nullptr;
  return value ? value->getCString() : "";
}
// A missing or non-numeric property reads as 0, because atoi finds no digits. Callers rely on
// this: an effect without a Scale reads 0 and keeps its own size.
int Int(GxDictionary* dictionary, const char* key) { return std::atoi(Text(dictionary, key).c_str()); }
float Float(GxDictionary* dictionary, const char* key) {
  return static_cast<float>(std::atof(Text(dictionary, key).c_str()));
}
bool Bool(GxDictionary* dictionary, const char* key) {
  GxString* value = dictionary ? dictionary->valueForKey(key) : nullptr;
  return value && value->boolValue();
}

SMapObject ReadObject(GxDictionary* dictionary) {
  SMapObject object;
  object.m_nSearchLength = Int(dictionary, "Search_Length");
  object.m_nChaseLength = Int(dictionary, "Search_ChaseLength");
  object.m_bHide = Bool(dictionary, "IsHide");
  object.m_bNoPettyAct = Bool(dictionary, "NoPettyAct");
  object.m_nHeightOffset = Int(dictionary, "HeightOffset");
  object.m_nNpcID = Int(dictionary, "NpcID");
  object.m_strNpcType = Text(dictionary, "NpcType");
  object.m_strTalkDefault = Text(dictionary, "TalkDefault");
  object.m_strName = Text(dictionary, "name");
  object.m_strWorkName = Text(dictionary, "WorkName");
  object.m_strType = Text(dictionary, "type");
  object.m_nX = Int(dictionary, "x");
  object.m_nY = Int(dictionary, "y");
  object.m_fScale = Float(dictionary, "Scale");
  object.m_nChuanSongMen = Int(dictionary, "ChuanSongMen");
  object.m_nWidth = Int(dictionary, "width");
  object.m_nHeight = Int(dictionary, "height");
  // Read as unsigned because the top bits of a tile id can hold flip flags, which a signed int
  // could not take. TilesetOf masks them off.
  object.m_uGid = static_cast<unsigned>(std::strtoul(Text(dictionary, "gid").c_str(), nullptr, 10));
  object.m_nShapeID = Int(dictionary, "ShapeId");
  return object;
}

// The tileset of a tile id: the last whose first gid is not above it.
GxTMXTilesetInfo* TilesetOf(GxTMXMapInfo* mapInfo, unsigned gid) {
  GxArray* tilesets = mapInfo ? mapInfo->getTilesets() : nullptr;
  if (!tilesets) return nullptr;
  const unsigned tile = gid & kGxTMXTileNumberMask;
  // Walks from the last tileset to the first, which needs them in rising order of first gid. With
  // first gids 1, 101 and 201, tile 150 passes 201 and stops at 101. The decrement inside the
  // condition lets the unsigned index end at 0 without wrapping.
  for (unsigned i = tilesets->count(); i-- > 0;) {
    auto* tileset = static_cast<GxTMXTilesetInfo*>(tilesets->objectAtIndex(i));
    if (tileset->m_uFirstGid <= tile) return tileset;
  }
  return nullptr;
}

// The length of a map offset, bit for bit what std::hypot gives for two
// finite floats on this platform (glibc rounds the double-precision root of
// the exact sum of squares once to float), without the library call that the
// searches would make for every figure.
float OffsetLength(float dx, float dy) {
  // The casts come before the products: the square of a float needs at most 48 significant bits
  // and a double has 53, so both squares are exact.
  return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

// Returns the action it was given, so tagging fits into a runAction call. ShakeScene later finds
// its actions by these tags to stop them.
GxFiniteTimeAction* Tagged(GxFiniteTimeAction* action, int tag) {
  action->setTag(tag);
  return action;
}

}  // namespace

// Null before the first scene is made and after the current one is destroyed, so callers have to
// check.
CSmScene* GetScene() { return g_pScene; }

CAtEffectPlayer* TakeSceneEffect(int effectId) {
  if (g_pEffectPool) return g_pEffectPool->Take(effectId);
  // With no scene there is no pool, and the effect is built on its own. A failed build gives null,
  // not an empty player.
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  return effect->Build(effectId) ? effect : nullptr;
}

CSmBullet* TakeSceneBullet() { return g_pBulletPool ? g_pBulletPool->Take() : CSmBullet::create(); }

// Makes this scene the current one, with fresh pools, and starts its timers. UpdateFrame has no
// interval and runs every frame, UpdateScene every half second and UpdateTimer every tenth.
CSmScene::CSmScene() : m_TipOps(*this) {
  init();
  setTouchEnabled(false);
  g_pScene = this;
  // The pool of an earlier scene that was not destroyed first may still be here and would leak if
  // the pointer were simply overwritten.
  delete g_pEffectPool;
  g_pEffectPool = new CAtEffectPool();
  delete g_pBulletPool;
  g_pBulletPool = new CSmBulletPool();
  SetBattleTipSceneOps(&m_TipOps);
  schedule(static_cast<SEL_SCHEDULE>(&CSmScene::UpdateFrame));
  schedule(static_cast<SEL_SCHEDULE>(&CSmScene::UpdateScene), 0.5f);
  schedule(static_cast<SEL_SCHEDULE>(&CSmScene::UpdateTimer), 0.1f);
}

CSmScene::~CSmScene() {
  // Comes first, so the map and its figures are taken down while the pools still exist.
  ResetScene();
  // A newer scene may already have taken over the global pointer and the pools; destroying the
  // older one must then leave them alone.
  if (g_pScene == this) {
    g_pScene = nullptr;
    delete g_pEffectPool;
    g_pEffectPool = nullptr;
    delete g_pBulletPool;
    g_pBulletPool = nullptr;
  }
  // The tip operations are a member of this scene, so the registered pointer would dangle. It is
  // left alone if another scene has registered its own since.
  if (GetBattleTipSceneOps() == &m_TipOps) SetBattleTipSceneOps(nullptr);
  // Gives up the reference that KeepSelfPlayer took for a figure that was not put on a map again.
  if (m_pKeptSelfPlayer) m_pKeptSelfPlayer->release();
  for (GxFiniteTimeAction* shake : m_pShakes) {
    if (shake) shake->release();
  }
}

// Looks the map id up in the scene table. An empty result covers a missing table, an id without an
// entry and a name that is refused, and BuildMap stops on it.
std::string CSmScene::GetSceneFileName(int sceneId) {
  GxDictionary* table = LoadDictionaryFromFile(kSceneTable);
  if (!table) {
    GxLog("can't find file scene_cfg.xml\n");
    return "";
  }
  const std::string name = Text(table, std::to_string(sceneId).c_str());
  // The table comes with downloaded packages: only a plain name inside the
  // scene folder becomes a path.
  if (!name.empty() && !IsPlainFileName(name)) {
    GxLog("scene_cfg.xml: map %d names no plain file (%s)", sceneId, LoggableName(name).c_str());
    return "";
  }
  return name;
}

GxTMXTiledMap* CSmScene::GetTiledMap() const {
  // The lookup and the cast are repeated only after the scene's children have changed; in between,
  // the remembered map is returned, even when it is null.
  if (m_uTiledMapStamp != getChildrenStamp()) {
    m_pTiledMap = dynamic_cast<GxTMXTiledMap*>(getChildByTag(kTiledMapTag));
    m_uTiledMapStamp = getChildrenStamp();
  }
  return m_pTiledMap;
}

GxNode* CSmScene::GetPersonLayer() const {
  GxTMXTiledMap* map = GetTiledMap();
  if (!map) return nullptr;
  // The map is compared as well as the stamp, because a new map could have reached the same stamp
  // as the old one.
  if (map != m_pPersonLayerMap || map->getChildrenStamp() != m_uPersonLayerStamp) {
    m_pPersonLayer = map->getChildByTag(kPersonLayerTag);
    m_pPersonLayerMap = map;
    m_uPersonLayerStamp = map->getChildrenStamp();
  }
  return m_pPersonLayer;
}

GxNode* CSmScene::GetBattleLayer() const {
  // In show mode 2 the battle layer hangs under a battle root of its own; otherwise it is the
  // hidden layer that BuildObjectLayer adds to the map.
  GxNode* parent = m_nGodBattleShowMode == 2 ? getChildByTag(kBattleRootTag) : GetTiledMap();
  return parent ? parent->getChildByTag(kBattleLayerTag) : nullptr;
}

CSmPerson* CSmScene::GetPersonByTag(uint32_t tag) const {
  if (tag == kNoPerson) return nullptr;
  // The tag is resolved in the current person layer on each call, so a figure that has left the
  // layer is no longer found.
  return m_PersonFigures.PersonByTag(GetPersonLayer(), static_cast<int>(tag));
}

namespace {
uint32_t TagOf(CSmPerson* person) { return person ? static_cast<uint32_t>(person->getTag()) : CSmScene::kNoPerson; }
}  // namespace

// Stores only the tag, and kNoPerson for null. The figure may be deleted later without the scene
// being told.
void CSmScene::SetSelectPerson(CSmPerson* person) { m_uSelectPerson = TagOf(person); }

void CSmScene::SetTalkPerson(CSmPerson* person) { m_uTalkPerson = TagOf(person); }

void CSmScene::SetSearchedNpc(CSmPerson* person) { m_uSearchedNpc = TagOf(person); }

void CSmScene::ClearSearchedNpc(CSmPerson* person) {
  // Clears only if this very figure is the one being searched for, so a late call for an earlier
  // target does not cancel the newer one.
  if (person && TagOf(person) == m_uSearchedNpc) m_uSearchedNpc = kNoPerson;
}

bool CSmScene::BuildMap(int mapId) {
  const std::string name = GetSceneFileName(mapId);
  if (name.empty()) return false;
  // Only a player layer sets the music name, so without this a map that has none would keep the
  // last map's.
  m_strBgMusic.clear();
  const std::string path = kSceneFolder + name;
  GxTMXTiledMap* map = GxTMXTiledMap::create(path.c_str());
  // The file is read a second time as plain map data because BuildObjectLayer needs its tilesets.
  // Both results are checked before anything is added, so a failure leaves no half-built map in
  // the scene.
  GxTMXMapInfo* mapInfo = GxTMXMapInfo::formatWithTMXFile(path.c_str());
  if (!map || !mapInfo) return false;
  m_nMapID = mapId;
  addChild(map, 0, kTiledMapTag);
  GxLog("ContentSize: %f, %f", map->getContentSize().width, map->getContentSize().height);
  if (GxArray* children = map->getChildren()) {
    for (GxObject* child : *children)
      if (auto* layer = dynamic_cast<GxTMXLayer*>(child))
        if (GxTexture2D* texture = layer->getTexture()) texture->setAntiAliasTexParameters();
  }
  map->setAnchorPoint(GxPoint(0, 0));
  map->setPosition(0, 0);
  if (GxArray* groups = map->getObjectGroups()) {
    // Object groups are stacked ten apart. The second group has z 20 and its layer goes to 1020,
    // or to -980 if it is a parallax background. The spare steps leave room for the battle layer
    // at z + 1001.
    int z = 10;
    for (GxObject* group : *groups) {
      BuildObjectLayer(map, static_cast<GxTMXObjectGroup*>(group), mapInfo, z);
      z += 10;
    }
  }
  return true;
}

// Turns one object group into a layer under the map and fills it. The group's properties choose
// between a parallax background, the person layer and a plain layer. Null comes back only without
// a map or group; a group without objects still gives its empty layer.
GxNode* CSmScene::BuildObjectLayer(GxTMXTiledMap* map, GxTMXObjectGroup* group, GxTMXMapInfo* mapInfo, int z) {
  if (!map || !group) return nullptr;
  GxLayer* layer = GxLayer::create();
  GxDictionary* properties = group->getProperties();
  bool personLayer = false;
  // The value of "Back" is the layer's horizontal parallax ratio, so 0.5 makes it scroll half as
  // far as the map. The vertical ratio stays 1.
  if (GxString* back = group->propertyNamed("Back")) {
    GxParallaxNode* parallax = GxParallaxNode::create();
    parallax->addChild(layer, 0, GxPoint(back->floatValue(), 1.0f), GxPoint(0, 0));
    map->addChild(parallax, z - 1000);
  } else if (Bool(properties, "PlayerLayer")) {
    personLayer = true;
    map->addChild(layer, z + 1000, kPersonLayerTag);
    GxLayer* battleLayer = GxLayer::create();
    // Added empty and hidden, just above the person layer.
    battleLayer->setVisible(false);
    map->addChild(battleLayer, z + 1001, kBattleLayerTag);
  } else {
    map->addChild(layer, z + 1000);
  }
  if (GxString* visible = group->propertyNamed("visible")) layer->setVisible(visible->boolValue());
  if (personLayer) SetBgMusicName(Text(properties, "Music").c_str());
  layer->setAnchorPoint(GxPoint(0, 0));

  GxArray* objects = group->getObjects();
  if (!objects) return layer;
  int counter = 0;
  for (GxObject* item : *objects) {
    SMapObject object = ReadObject(static_cast<GxDictionary*>(item));
    if (object.m_strNpcType == "PlayerRect") {
      const GxRect rect(static_cast<float>(object.m_nX), static_cast<float>(object.m_nY),
                        static_cast<float>(object.m_nWidth), static_cast<float>(object.m_nHeight));
      // This object describes the walking area and is not drawn. The origin has to be set first,
      // because SetPlayerMoveRect clamps against it.
      SetPlayerMoveRectOrigin(rect);
      SetPlayerMoveRect(rect);
      continue;
    }
    // Objects without a tile id are passed over; this comes after the walking area, which needs
    // none.
    if (object.m_uGid == 0) continue;
    GxTMXTilesetInfo* tileset = TilesetOf(mapInfo, object.m_uGid);
    if (!tileset) continue;
    const GxPoint at(static_cast<float>(object.m_nX), static_cast<float>(object.m_nY));
    if (object.m_strNpcType == "Effect") {
      // Each effect takes two numbers, one for its place in the layer and one for playing. The
      // counter only grows, so later objects lie above earlier ones.
      const int effectZ = ++counter;
      const int playZ = ++counter;
      CAtEffectPlayer* effect = CAtEffectPlayer::create();
      if (!effect->Build(object.m_nNpcID)) continue;
      effect->setPosition(at);
      const float scale = object.m_fScale;
      // Scales within about 0.01 of 1 count as 1, and 0, which a missing property reads as, is
      // ignored. 0.5 or 1.5 is applied.
      if ((scale > 0.01f && scale < 0.99f) || scale > 1.01f) effect->setScale(scale);
      layer->addChild(effect, effectZ);
      effect->Play(playZ, true, 1);
    } else if (object.m_strNpcType.empty()) {
      GxSprite* sprite = GxSprite::create(tileset->m_sSourceImage.c_str());
      ++counter;
      if (!sprite) continue;
      sprite->setAnchorPoint(GxPoint(0, 0));
      sprite->setPosition(at);
      layer->addChild(sprite, counter);
    } else {
      BuildMapFigure(object, layer, personLayer, tileset->m_tTileSize.width);
    }
  }
  return layer;
}

void CSmScene::BuildMapFigure(SMapObject& object, GxNode* layer, bool personLayer, float tileWidth) {
  const std::string& kind = object.m_strNpcType;
  // Other object types are passed over without a message.
  if (kind != "Corpse" && kind != "Npc" && kind != "Monster") return;
  // Figures stand in the middle of their tile.
  object.m_nX = static_cast<int>(static_cast<float>(object.m_nX) + tileWidth / 2);
  // In the person layer the depth follows the height: y 200 gives -20000 and y 50 gives -5000, so
  // the figure lower on the screen is drawn in front.
  const int z = personLayer ? -(object.m_nY * 100) : 10;
  if (kind == "Corpse") {
    GxNode* corpse = GxNode::create();
    corpse->setName("CSmCorpse");
    // The user data holds the id itself in the place of a pointer and must not be dereferenced.
    corpse->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(object.m_nNpcID)));
    corpse->setPosition(static_cast<float>(object.m_nX), static_cast<float>(object.m_nY));
    layer->addChild(corpse, z);
  } else if (MapFigureBuilder builder = GetMapFigureBuilder()) {
    // Npcs and monsters are made by a registered builder. While none is registered, these objects
    // are left out.
    builder(object, layer, z);
  }
}

// Moves a side inwards only if it is closer than the margin to the origin's side. With an origin
// from 0 to 1000, a rectangle from 0 to 1000 becomes 38 to 962, while one from 100 to 500 stays.
// Top and bottom are not changed.
void CSmScene::SetPlayerMoveRect(const GxRect& rect) {
  float left = rect.getMinX();
  if (left - kMoveMargin < m_tMoveRectOrigin.getMinX()) left = m_tMoveRectOrigin.getMinX() + kMoveMargin;
  float right = rect.getMaxX();
  if (right + kMoveMargin > m_tMoveRectOrigin.getMaxX()) right = m_tMoveRectOrigin.getMaxX() - kMoveMargin;
  m_tMoveRect = GxRect(left, rect.getMinY(), right - left, rect.size.height);
}

// Takes the scene back to having no map. The timed updates stop first, then the remembered
// figures, tips, effects and bullets go, and the map last, with the layers and figures below it. A
// figure that must survive has to be taken out beforehand.
bool CSmScene::ResetScene() {
  m_bBuilt = false;
  m_uSelfPlayer = m_uSelectPerson = m_uTalkPerson = m_uSearchedNpc = kNoPerson;
  m_bTouchDown = false;
  m_nBattleState = 0;
  m_nBattleValues[0] = 0;
  m_nBattleValues[1] = -1;
  m_nBattleValues[2] = 0;
  ClearDropPacks();
  m_nGodBattleShowMode = 0;
  // The tips are members of the scene, so they are only detached here. EnterMap adds them again
  // for the next map.
  if (m_BattleShowTip.getParent()) removeChild(&m_BattleShowTip, true);
  if (m_BattleBloodTip.getParent()) removeChild(&m_BattleBloodTip, true);
  StopScreenEffect();
  // Still uses the id of the map being left, so ResetScene has to run before EnterMap stores the
  // new one.
  GetSceneHooks().ClearSkillBullets(m_SceneID);
  if (GxNode* map = getChildByTag(kTiledMapTag)) removeChild(map, true);
  m_nMapID = -1;
  return true;
}

// Changes to another map. A positive missionId means that a mission is entered, a positive
// leftMissionId that one was left. In those cases the own figure is kept and placed again; on any
// other change it goes with the old map.
bool CSmScene::EnterMap(SCENE_ID sceneId, int missionId, int leftMissionId) {
  setTouchEnabled(true);
  m_bTouchDown = false;
  m_tTouchPoint = GxPoint(0, 0);
  m_tSelfEntryPoint = GxPoint(0, 0);
  CSmPerson* self = GetSelfPlayer();
  if (self && (missionId > 0 || leftMissionId > 0) && !m_pKeptSelfPlayer) {
    // Back out of a mission the own figure's fight is over, and so is its
    // auto fight, which the banner would otherwise still tell of on the map
    // (one switched on after the fight's end, under its result).
    CSmBattleUnit* unit = self->AsBattleUnit();
    if (unit && missionId <= 0) unit->SetAutoFight(false);
    KeepSelfPlayer(self);
  }
  // Must follow KeepSelfPlayer: it forgets the own figure's tag and removes the map together with
  // everything still on it.
  ResetScene();
  // On failure the old map is already gone and the scene stays unbuilt. A kept figure stays kept,
  // and the next EnterMap that succeeds places it.
  if (!BuildMap(sceneId.m_MapID)) {
    GxLog("BuildMap failed<%d>", static_cast<int>(sceneId.m_MapID));
    return false;
  }
  m_SceneID = sceneId;
  if (CSmPerson* kept = m_pKeptSelfPlayer) {
    m_pKeptSelfPlayer = nullptr;
    if (missionId > 0) {
      // Entering a mission puts the figure at birth point 1 in camp 1; KeepSelfPlayer had set the
      // camp to 0.
      AttachSelfPlayer(kept, 1);
      kept->SetGodCamp(1);
    } else {
      // Back from a mission, fallen or not, the figure stands at full HP.
      if (CSmBattleUnit* unit = kept->AsBattleUnit()) unit->ReLive();
      AttachSelfPlayer(kept, -1);
    }
    // Released only after attaching, when the layer holds a reference of its own.
    kept->release();
  }
  // A map without music stops the last map's.
  PlayBgMusic(m_strBgMusic.c_str(), true);
  GetSceneHooks().SetSceneIsEctype(sceneId.IsEctype());
  GetSceneHooks().HideWaitingBox();
  m_BattleBloodTip.setPosition(0, 0);
  addChild(&m_BattleBloodTip, 99999);
  // In the middle of the screen until the camera follows an own player.
  const GxSize win = GxDirector::sharedDirector()->getWinSize();
  // The tip is a child of the scene, so the scene's offset is taken off. With a 960 wide screen
  // and the scene at x -200 it gets 480 + 200 = 680, which shows at 480.
  m_BattleShowTip.setPosition(win.width / 2 - getPositionX(), win.height / 2 - getPositionY());
  addChild(&m_BattleShowTip, 100000);
  // From here on the timed updates run, so the map, the scene id and both tips have to be in place
  // by now.
  m_bBuilt = true;
  ReplayPendingFigures();
  return true;
}

void CSmScene::KeepSelfPlayer(CSmPerson* self) {
  // The own figure goes with the player into or out of the mission, bare:
  // standing, its AI paused, without buffers or a skill half intoned.
  CSmBattleUnit* unit = self->AsBattleUnit();
  if (unit) {
    if (CBattleUnitAI* ai = unit->GetAIControl()) ai->Pause();
    unit->ResetToNormalState();
  }
  // Taken before the figure leaves its parent, whose reference might be the last one.
  self->retain();
  m_pKeptSelfPlayer = self;
  // No cleanup, because the same figure is added to the next map's layer.
  self->removeFromParentAndCleanup(false);
  self->SetGodCamp(0);
  if (unit) {
    unit->RemoveAllBuffers();
    if (CGLSkillDataMng_SwardSoul* skills = unit->GetSkillDataMng()) skills->ClearCurIntonateSkill();
  }
}

void CSmScene::StartFight() {
  CSmSceneHooks& hooks = GetSceneHooks();
  hooks.StartMissionControls();
  // The guide mission's fight waits for the player's first step.
  if (hooks.GetMissionID() == hooks.GetGuideMissionID()) {
    hooks.ShowBattleKnow();
  } else {
    SetAllAutoFight(true);
  }
  // Lifts the movement lock that AttachSelfPlayer sets when a figure is placed at a birth point.
  if (CSmPerson* self = GetSelfPlayer()) self->SetEnableMove(true);
}

// Puts the own figure into the person layer and makes it the one that the scene and camera follow.
// The solo map has a fixed place; elsewhere a negative `where` means the position held by the
// hooks, and other values are looked up as birth points. Without a person layer nothing happens.
void CSmScene::AttachSelfPlayer(CSmPerson* player, int where) {
  GxNode* layer = GetPersonLayer();
  if (!player || !layer) return;
  if (player->getParent() != layer) layer->addChild(player);
  GxPoint at;
  if (m_nMapID == kSoloMap) {
    at = GxPoint(SoloMapCentreX(), player->GetMapPos().y);
  } else if (where < 0) {
    at = GxPoint(GetSceneHooks().GetBirthX(), GetSceneHooks().GetBirthY());
  } else {
    SBirthPointInfo birth;
    // A birth point that is not in the table falls back to the map position (2, 2).
    at = GetExcelBirthPointTable().GetBirthPointInfo(where, birth) ? GxPoint(birth.m_fX, birth.m_fY) : GxPoint(2, 2);
    player->SetPersonDir(1);
    if (CSmBattleUnit* unit = player->AsBattleUnit()) unit->SetRoleBigState(BIG_STATE_NORMAL);
    player->SetEnableMove(false);
  }
  player->SetMapPos(at, true);
  m_uSelfPlayer = static_cast<uint32_t>(player->getTag());
  if (CAtAttackPlayer* animation = player->GetAtAttackPlayer()) animation->SetIsSelfPlayer(true);
  // At 0 the next UpdateScene calls OnBuildFinished, which reports the progress again with its
  // flag set to true.
  m_nBuildFinishedCountdown = 0;
  GetSceneHooks().SetLoadingProgress(100, false);
}

float CSmScene::SoloMapCentreX() const {
  return ScreenXtoMapX(static_cast<int>((m_tMoveRect.getMaxX() - m_tMoveRect.getMinX()) / 2));
}

// Collects the visible figures that the circle touches, measured in map units. The result is
// appended to `out` without clearing it, and the returned count covers all that `out` then holds;
// -1 means there is no person layer.
int CSmScene::GetPersonsInCircle(float x, float y, float radius, std::vector<CSmPerson*>& out) const {
  GxNode* layer = GetPersonLayer();
  if (!layer) return -1;
  for (const CFigureIndex::SChild& child : m_PersonFigures.Of(layer)) {
    CSmPerson* person = child.m_pPerson;
    if (!child.m_bNamed || !person->isVisible()) continue;
    const GxPoint at = person->GetMapPos();
    // Half the figure's width is added to the radius: with radius 3 and half width 0.5, a figure
    // at distance 3.4 is still hit.
    if (OffsetLength(at.x - x, at.y - y) <= radius + person->GetHalfBoundWidth()) out.push_back(person);
  }
  return static_cast<int>(out.size());
}

// Compares the gid with the number kept in the figure's user data; the node tag plays no part.
// Returns the first match in child order, or null.
CSmPerson* CSmScene::FindPlayerByTag(uint64_t gid) const {
  GxNode* layer = GetPersonLayer();
  if (!layer || !layer->getChildren()) return nullptr;
  for (GxObject* object : *layer->getChildren()) {
    auto* person = dynamic_cast<CSmPerson*>(object);
    if (person && person->getName() == "CSmPerson" && person->IsPlayer() &&
        reinterpret_cast<uintptr_t>(person->getUserData()) == gid)
      return person;
  }
  return nullptr;
}

// Searches the children in order and returns the first npc with this id, or null.
CSmPerson* CSmScene::FindNpcByRefreshID(uint32_t id) const {
  GxNode* layer = GetPersonLayer();
  if (!layer || !layer->getChildren()) return nullptr;
  for (GxObject* object : *layer->getChildren()) {
    auto* person = dynamic_cast<CSmPerson*>(object);
    if (person && person->getName() == "CSmPerson" && person->IsNpc() && person->GetRefreshExcelID() == id)
      return person;
  }
  return nullptr;
}

CSmPerson* CSmScene::GetPlayerByTag(uint32_t tag) const {
  CSmPerson* person = GetPersonByTag(tag);
  // A tag that belongs to a figure other than a player gives null, just like an unknown tag.
  return person && person->IsPlayer() ? person : nullptr;
}

void CSmScene::EndBattleShow() { m_nBattleState = 4; }

void CSmScene::PlayScreenEffect(int effectId) {
  // Only one screen effect exists at a time, so the earlier one is taken down before its pointer
  // is replaced.
  StopScreenEffect();
  m_pScreenEffect = CAtEffectPlayer::create();
  // The effect is handed to the UI root and not to this scene, so the scene keeps its own
  // reference until StopScreenEffect releases it.
  m_pScreenEffect->retain();
  m_pScreenEffect->Build(effectId);
  const GxSize design = GxDirector::sharedDirector()->getWinSize();
  m_pScreenEffect->setPosition(design.width / 2, design.height / 2 + 10);
  m_pScreenEffect->Play(11200, true, 1);
  GetSceneHooks().AddToUIRoot(m_pScreenEffect, 11200);
}

void CSmScene::StopScreenEffect() {
  if (!m_pScreenEffect) return;
  m_pScreenEffect->removeFromParentAndCleanup(true);
  m_pScreenEffect->release();
  m_pScreenEffect = nullptr;
}

// Shakes with strength 1 to 4. While an action runs on the scene, a weaker shake is ignored, and
// an equal or stronger one stops the running shake and starts anew.
void CSmScene::ShakeScene(int level) {
  if (numberOfRunningActions() > 0) {
    if (level < m_nShakeLevel) return;
    stopActionByTag(kShakeScaleTag);
    stopActionByTag(kShakeMoveTag);
  }
  m_nShakeLevel = level;
  struct SStep {
    float seconds;
    float scale;
    GxPoint offset;
  };
  // The seconds are the length of each step, not a point in time: level 3 lasts 0.03 + 0.06 + 0.09
  // + 0.12 = 0.3 seconds. The first step takes no time and sets the starting scale and place.
  static const std::vector<SStep> kShakes[5] = {
      {},
      {{0, 1.0f, {}}, {0.03f, 1.005f, {}}, {0.03f, 1.0f, {}}},
      {{0, 1.0f, {}}, {0.03f, 1.01f, {}}, {0.06f, 1.0f, {}}},
      {{0, 1.0f, {0, 0}}, {0.03f, 1.04f, {-25, -17}}, {0.06f, 1.0f, {0, 0}}, {0.09f, 1.02f, {-12, -7}},
       {0.12f, 1.0f, {0, 0}}},
      {{0, 1.0f, {0, 0}}, {0.03f, 1.08f, {-50, -38}}, {0.06f, 1.0f, {0, 0}}, {0.09f, 1.04f, {-25, -17}},
       {0.12f, 1.0f, {0, 0}}}};
  if (level < 1 || level > 4) return;
  GxNode* node = level <= 2 ? this : getParent();
  if (!node) return;
  // A scene shake (levels 1 and 2) runs its level's kept scale again: the
  // scene's shake before it has just been stopped. Levels 3 and 4 shake the
  // whole stage, the scene's parent moving too, with actions of their own.
  if (level <= 2 && m_pShakes[level]) {
    runAction(m_pShakes[level]);
    return;
  }
  GxFiniteTimeAction* scale = nullptr;
  GxFiniteTimeAction* move = nullptr;
  for (const SStep& step : kShakes[level]) {
    GxFiniteTimeAction* s = GxScaleTo::create(step.seconds, step.scale);
    // Joins the steps pairwise into one action, the sequence so far followed by the next step. The
    // first step has nothing before it and stands alone.
    scale = scale ? GxSequence::create(scale, s) : s;
    if (level >= 3) {
      GxFiniteTimeAction* m = GxMoveTo::create(step.seconds, step.offset);
      move = move ? GxSequence::create(move, m) : m;
    }
  }
  node->runAction(Tagged(scale, kShakeScaleTag));
  if (move) node->runAction(Tagged(move, kShakeMoveTag));
  if (level <= 2) {
    // Kept for the next shake of this level. The reference taken here is given back in the
    // destructor.
    m_pShakes[level] = scale;
    scale->retain();
  }
}

void CSmScene::StartSlowMotion() { GxDirector::sharedDirector()->SetSlowCamara(3, 0.05f); }

void CSmScene::OpenArenaDlg() { GetSceneHooks().OpenArenaDlg(); }

void CSmScene::OnSelfPlayerEnter() {
  CSmSceneHooks& hooks = GetSceneHooks();
  hooks.ShowBattleControls(false);
  // The scene's own mission: the game layer takes the mission it enters as
  // running only once its map is built.
  if (IsBattleMission() && GetMissionID() != hooks.GetGuideMissionID()) hooks.HideTutorialOverlay();
}

void CSmScene::UpdateScene(float dt) {
  if (!m_bBuilt) return;
  if (m_nBuildFinishedCountdown >= 0) {
    // The countdown passes 0 only once and then rests at -1, so the end of the build is reported
    // once per attached player.
    if (m_nBuildFinishedCountdown == 0) OnBuildFinished();
    --m_nBuildFinishedCountdown;
  }
  WalkFigures(&CSmPerson::CheckMoveEnd, dt);
}

// Runs one step for each visible figure of the active layer, which is the battle layer during a
// battle and the person layer otherwise.
void CSmScene::WalkFigures(void (CSmPerson::*step)(float), float dt) {
  const bool battle = IsBattleState();
  GxNode* layer = battle ? GetBattleLayer() : GetPersonLayer();
  if (!layer) return;
  m_FigureWalk.clear();
  for (const CFigureIndex::SChild& child : (battle ? m_BattleFigures : m_PersonFigures).Of(layer)) {
    if (!child.m_bNamed) continue;
    CSmPerson* person = child.m_pPerson;
    // A step may remove or delete figures, so the walk goes over a copied list and holds a
    // reference to each. A figure that has left the layer before its turn is skipped by the parent
    // check below.
    person->retain();
    m_FigureWalk.push_back(person);
  }
  for (CSmPerson* person : m_FigureWalk)
    if (person->getParent() == layer && person->isVisible()) (person->*step)(dt);
  for (CSmPerson* person : m_FigureWalk) person->release();
  m_FigureWalk.clear();
}

void CSmScene::UpdateTimer(float /*dt*/) {}

void CSmScene::RemoveDeadPerson(CSmPerson* person) {
  if (person) person->removeFromParentAndCleanup(true);
}

void CSmScene::OnBuildFinished() { GetSceneHooks().SetLoadingProgress(100, true); }

void CSmScene::onEnter() { GxLayer::onEnter(); }

void CSmScene::registerWithTouchDispatcher() {
  // The priority is negated, so a higher GetTouchPriority is registered as a smaller number.
  GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -GetTouchPriority(this), true);
}

// One frame of the scene. Figures move before the camera does, so the view follows their position
// of this frame and not of the last.
void CSmScene::UpdateFrame(float dt) {
  if (!m_bBuilt) return;
  GetSceneHooks().UpdateSkillBullets(m_SceneID, dt);
  WalkFigures(&CSmPerson::UpdatePerson, dt);
  m_BattleShowTip.Update(dt);
  m_BattleBloodTip.Update(dt);
  UpdateCamera(dt);
  // The pools make ahead of the busier frames to come.
  if (g_pEffectPool) g_pEffectPool->MakeAhead();
  if (g_pBulletPool) g_pBulletPool->MakeAhead();
}

void CSmScene::UpdateCamera(float dt) {
  CSmPerson* self = GetSelfPlayer();
  GxTMXTiledMap* map = GetTiledMap();
  if (!self || !map || IsBattleState()) return;
  const GxSize win = GxDirector::sharedDirector()->getWinSize();
  // The map's own size in points: the view never leaves it for blank space.
  const GxSize mapSize = map->getContentSize();
  const GxPoint player = self->getPosition();
  // The left edge of the view that centres the player, then kept inside the walking area plus its
  // margins. With an area from 38 to 1962 and a 960 wide screen it may lie between 0 and 1040, so
  // a player at 1800 gives 1320 and ends at 1040.
  float left = player.x - win.width / 2;
  if (left < m_tMoveRect.getMinX() - kMoveMargin) left = m_tMoveRect.getMinX() - kMoveMargin;
  if (left > m_tMoveRect.getMaxX() + kMoveMargin - win.width) left = m_tMoveRect.getMaxX() + kMoveMargin - win.width;
  // The scene moves opposite to the view, hence the minus sign. The min with 0 keeps the lower
  // bound from rising above the upper one when the map is narrower than the screen.
  const float targetX = std::clamp(-left, std::min(win.width - mapSize.width, 0.0f), 0.0f);
  GxPoint position = getPosition();
  // In scene states 2 to 5 the view glides to its target, and min and max stop it there without
  // overshooting. In other states it jumps.
  if (m_nSceneState >= 2 && m_nSceneState <= 5) {
    const float step = kCameraSpeed * dt;
    if (position.x < targetX) position.x = std::min(position.x + step, targetX);
    else if (position.x > targetX) position.x = std::max(position.x - step, targetX);
  } else {
    position.x = targetX;
  }
  const float mapHeight = mapSize.height;
  if (mapHeight > win.height) {
    const float lowest = win.height - mapHeight;
    if (mapHeight > kTallMap) {
      // A player at y 700 gives -(700 - 280) = -420, which keeps the foot at 280 on the screen as
      // long as the clamp below allows it.
      position.y = -(player.y - kCameraFootY);
    } else if (player.y > kCameraFootY && position.y > lowest) {
      // A step may go past the map's edge; the clamp below brings it back.
      position.y -= kCameraSpeed * dt;
    } else if (player.y <= kCameraFootY && position.y < 0) {
      position.y += kCameraSpeed * dt;
    }
    position.y = std::clamp(position.y, lowest, 0.0f);
  } else {
    position.y = 0;
  }
  setPosition(position);
  // Shifted against the scene's new position, so the tip stays in the middle of the screen while
  // the map scrolls.
  m_BattleShowTip.setPosition(win.width / 2 - position.x, win.height / 2 - position.y);
}
