#pragma once

#include <string>

namespace gx {
class GxNode;
class GxSprite;
}  // namespace gx

struct SActBuddyInfo;

// Skill pictures, card heads (a character's portrait, one frame of its
// sheet) and companion icons on a node the dialog already has.

// The skill picture of that number (-1 hides it), at the node's centre,
// scaled to 68 points on request. It shares its tag with item pictures.
void SetSkillIcon(int icon, gx::GxNode* node, bool scale);
// The frame of the named card-head sheet as the node's child with tag
// 100005; an empty name hides it. Only a plain name is opened, inside the
// card-head folder. The sprite, or null (an existing card head then stays).
gx::GxSprite* SetCardHead(const std::string& name, unsigned char frameIndex, gx::GxNode* node, int margin,
                          int zOrder, bool scale);
// The card head that SetCardHead put on the node, or null.
gx::GxSprite* FindCardHead(gx::GxNode* node);
// A companion's icon: the line-up frame of the kind (0 plain, 1 red, 2
// yellow) in the image window, the companion's card head (none for null) and
// the count when above 1.
void SetBuddyIcon(gx::GxNode* node, const SActBuddyInfo* buddy, unsigned char frameKind, int count);
