#pragma once

#include <cstdint>
#include <string>

#include "gx/base/GxGeometry.h"

namespace gx {
class GxNode;
}

struct SGLItemInfo;

// Item icons drawn on a node the dialog already has (the icon node): the
// item picture, quality frame and glow, background plate, count, strengthen
// level and the marks of equipment, each a child with a fixed tag, made on
// first use and then updated, shown or hidden in place.

// The rectangle item pictures are cut with.
extern const gx::GxRect g_ItemIconRect;

// The item picture file of an icon number: "Images/god_res/item_icon/item_%03d.png".
std::string ItemIconFile(int icon);

// The whole icon of an item; null clears it. The count shows for items that
// are not equipment. The node must not be null.
void SetItemIconInfo(gx::GxNode* node, const SGLItemInfo* item, int count);
// The item picture of that number (-1 hides it), scaled to 87 points or to
// the node. The value has no effect.
void SetItemIcon(int icon, gx::GxNode* node, uint16_t, bool scaleTo87, bool scaleToNode);
// The picture and the quality frame of the quality, sized to the node.
void SetItemIconWithQuality(int icon, gx::GxNode* node, unsigned char quality, bool scaleToNode);
// An imageset picture centred on the node (an empty address hides it), with
// scale: covering the node's size less the margin. Tag below 0: 101000 + zOrder.
void SetCenterChildImage(gx::GxNode* node, const std::string& address, int zOrder, int margin, int tag, bool scale);
// A looping effect at the node's centre, restarted on every call; -1 hides
// it. Tag below 0: 101000 + zOrder. The other arguments have no effect.
void SetNodeEffect(gx::GxNode* node, int effectId, int zOrder, int, int tag, int);
// The count when above 1, pulled offset points further into the corner.
void SetItemCount(gx::GxNode* node, int count, int offset);
// The strengthen level when above 0.
void SetItemStrengthenLevel(gx::GxNode* node, int level);

// The marks of equipment.
void SetEquipUpMark(gx::GxNode* node, bool better);
void SetFormationMark(gx::GxNode* node, unsigned char formation);
void SetUnidentifiedMark(gx::GxNode* node, bool unidentified);
void SetStarMark(gx::GxNode* node, uint16_t stars);
void SetGemMark(gx::GxNode* node, unsigned char gemLevel, unsigned char gemKind);
// Their pictures; empty for none.
void GetFormationImage(unsigned char formation, std::string& address);
void GetStarFrameImage(uint16_t stars, std::string& address);
void GetGemMarkImage(unsigned char gemKind, unsigned char gemLevel, std::string& address);
