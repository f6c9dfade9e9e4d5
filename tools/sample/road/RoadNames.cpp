#include "tools/sample/road/RoadNames.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/scene/CSmScene.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxGeometry.h"
#include "gx/scene/GxNode.h"
#include "tools/sample/road/RoadOverlaps.h"

namespace road {
namespace {

constexpr float kNameSlack = 4.0f;
// The main screen's dialogs by their top windows: its rows and the top bar.
constexpr const char* kMainScreenDialogs[] = {"main_root", "main_up"};

struct SBox {
  std::string name;
  gx::GxRect box;
  size_t drawn;        // its place in the drawing order
  std::string dialog;  // a name's: the dialog it is drawn in, empty on the scene
};

struct SNameScene {
  std::vector<SBox> names;    // in drawing order
  std::vector<SBox> buttons;  // the main screen's, in drawing order
  size_t drawn = 0;
};

gx::GxRect ScreenBoxOf(gx::GxNode& node) {
  const gx::GxRect own{0, 0, node.getContentSize().width, node.getContentSize().height};
  return gx::GxRectApplyAffineTransform(own, node.nodeToWorldTransform());
}

bool BoxesMeet(const gx::GxRect& a, const gx::GxRect& b) {
  const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return w > kNameSlack && h > kNameSlack;
}

bool IsMainScreenButton(gx::GxNode& node) {
  const int own = GetWndKind(&node);
  if (own != wnd_type_ImageButton && own != wnd_type_Button && own != wnd_type_TextButton) return false;
  const std::string dialog = DialogOf(node);
  return std::any_of(std::begin(kMainScreenDialogs), std::end(kMainScreenDialogs),
                     [&](const char* main) { return dialog == main; });
}

// The name a figure shows, when it shows one.
CSmLabel* ShownName(gx::GxNode& node) {
  auto* person = dynamic_cast<CSmPerson*>(&node);
  if (person == nullptr) return nullptr;
  auto* label = dynamic_cast<CSmLabel*>(person->getChildByTag(CSmPerson::kNameLabelTag));
  if (label == nullptr || !label->isVisible() || label->getString() == nullptr || label->getString()[0] == '\0') {
    return nullptr;
  }
  return label;
}

// A figure that walks, fights or fights on its own is not where the map
// places it: its name passes others on its way.
bool OnItsWay(gx::GxNode& node) {
  auto* unit = dynamic_cast<CSmBattleUnit*>(&node);
  if (unit == nullptr) return false;
  const bool autoFights = unit->GetAIControl() != nullptr && unit->GetAIControl()->IsPlay();
  return unit->IsMoving() || unit->IsInFightState() || autoFights;
}

// moving: a node above runs an action (a figure walks, a row slides in).
void CollectNames(gx::GxNode& node, bool moving, SNameScene& scene) {
  if (!node.isVisible()) return;
  // A fight places its fighters (a challenged player's on one spot) and
  // gathers monsters round their target: only the names of the figures a
  // map places are kept apart.
  if (auto* map = dynamic_cast<CSmScene*>(&node); map != nullptr && map->IsBattleMission()) return;
  moving = moving || node.numberOfRunningActions() > 0;
  if (CSmLabel* label = ShownName(node); label != nullptr && !OnItsWay(node)) {
    scene.names.push_back({label->getString(), ScreenBoxOf(*label), scene.drawn++, DialogOf(node)});
  } else if (!moving && IsMainScreenButton(node)) {
    scene.buttons.push_back({node.getName(), ScreenBoxOf(node), scene.drawn++, {}});
  }
  if (node.getChildren() == nullptr) return;
  std::vector<gx::GxNode*> children;
  for (gx::GxObject* object : *node.getChildren()) {
    if (auto* child = dynamic_cast<gx::GxNode*>(object)) children.push_back(child);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const gx::GxNode* a, const gx::GxNode* b) { return a->getZOrder() < b->getZOrder(); });
  for (gx::GxNode* child : children) CollectNames(*child, moving, scene);
}

}  // namespace

std::vector<std::string> NameOverlapLines(gx::GxNode* root, const std::string& picture) {
  SNameScene scene;
  if (root != nullptr) CollectNames(*root, false, scene);
  std::vector<std::string> lines;
  for (size_t upper = 0; upper < scene.names.size(); ++upper) {
    for (size_t lower = 0; lower < upper; ++lower) {
      // A dialog's figures lie over the scene's, on the dialog's panel.
      if (scene.names[upper].dialog != scene.names[lower].dialog ||
          !BoxesMeet(scene.names[upper].box, scene.names[lower].box)) {
        continue;
      }
      lines.push_back("road: overlap \"" + scene.names[upper].name + "\" over \"" + scene.names[lower].name +
                      "\" on " + picture);
    }
  }
  for (const SBox& button : scene.buttons) {
    for (const SBox& name : scene.names) {
      // A name drawn after the main screen (a dialog's figure) lies over it.
      if (button.drawn > name.drawn && BoxesMeet(button.box, name.box)) {
        lines.push_back("road: overlap " + button.name + " over \"" + name.name + "\" on " + picture);
      }
    }
  }
  return lines;
}

}  // namespace road
