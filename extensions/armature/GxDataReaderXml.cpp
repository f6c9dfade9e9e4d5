// The XML form of the armature exports.
#include <tinyxml2.h>

#include <cstring>
#include <vector>

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxDataReaderHelper.h"
#include "extensions/armature/GxDisplayData.h"
#include "extensions/armature/GxIntCast.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/GxTextureData.h"
#include "extensions/armature/GxTransformUtils.h"
#include "gx/base/GxGeometry.h"

namespace gx::extension {

namespace {

using tinyxml2::XMLElement;

// A missing attribute gives an empty string; building a std::string from the null pointer itself
// would be undefined behaviour.
std::string textAttribute(const XMLElement* xml, const char* name) {
  const char* value = xml->Attribute(name);
  return value ? value : "";
}

// tinyxml2 writes to its output only when the attribute exists and converts, so the by-value def
// serves as both fallback and result. floatAttribute works the same way.
int intAttribute(const XMLElement* xml, const char* name, int def) {
  xml->QueryIntAttribute(name, &def);
  return def;
}

float floatAttribute(const XMLElement* xml, const char* name, float def) {
  xml->QueryFloatAttribute(name, &def);
  return def;
}

// "NaN" marks a segment that is not interpolated.
int tweenEasingAttribute(const XMLElement* xml, int def) {
  // The marker has to be compared as text first: it does not parse as an integer, so intAttribute
  // would return def and the marking would be lost.
  const char* value = xml->Attribute("twE");
  if (value && std::strcmp(value, "NaN") == 0) return kTweenNone;
  return intAttribute(xml, "twE", def);
}

// A null parent counts as having no children, so callers can pass FirstChildElement results
// directly. f cannot stop the walk: a return inside it only moves on to the next element.
template <typename F>
void forEachChild(const XMLElement* parent, const char* name, F f) {
  if (!parent) return;
  for (const XMLElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name))
    f(e);
}

}  // namespace

// Bad XML or a null buffer returns before anything is registered. Order matters: the version is
// read first because decodeFrame and decodeTexture choose attribute names by it, and armatures
// precede animations because decodeAnimation looks up the skeleton by name.
void GxDataReaderHelper::addDataFromCache(const char* xml, size_t size) {
  tinyxml2::XMLDocument document;
  if (!xml || document.Parse(xml, size) != tinyxml2::XML_SUCCESS) return;
  const XMLElement* root = document.RootElement();
  if (!root) return;
  root->QueryFloatAttribute("version", &m_xmlDataVersion);

  GxArmatureDataManager* manager = GxArmatureDataManager::sharedArmatureDataManager();
  forEachChild(root->FirstChildElement("armatures"), "armature", [&](const XMLElement* e) {
    GxArmatureData* armature = decodeArmature(e);
    manager->addArmatureData(armature->name, armature);
    // decodeArmature hands over the reference that came with new, and it is dropped here once the
    // manager has been given the armature. The other decoders follow the same rule: the caller
    // releases.
    armature->release();
  });
  forEachChild(root->FirstChildElement("animations"), "animation", [&](const XMLElement* e) {
    GxAnimationData* animation = decodeAnimation(e);
    manager->addAnimationData(animation->name, animation);
    animation->release();
  });
  forEachChild(root->FirstChildElement("TextureAtlas"), "SubTexture", [&](const XMLElement* e) {
    GxTextureData* texture = decodeTexture(e);
    manager->addTextureData(texture->name, texture);
    texture->release();
  });
}

GxArmatureData* GxDataReaderHelper::decodeArmature(const XMLElement* xml) {
  auto* armature = new GxArmatureData();
  armature->init();
  armature->name = textAttribute(xml, "name");
  forEachChild(xml, "b", [&](const XMLElement* e) {
    GxBoneData* bone = decodeBone(e);
    armature->addBoneData(bone);
    bone->release();
  });
  return armature;
}

GxBoneData* GxDataReaderHelper::decodeBone(const XMLElement* xml) {
  auto* bone = new GxBoneData();
  bone->init();
  bone->name = textAttribute(xml, "name");
  bone->parentName = textAttribute(xml, "parent");
  // Passing the field itself as the default keeps its initial value when the attribute is absent.
  bone->zOrder = intAttribute(xml, "z", bone->zOrder);
  forEachChild(xml, "d", [&](const XMLElement* e) {
    GxDisplayData* display = decodeBoneDisplay(e);
    bone->addDisplayData(display);
    display->release();
  });
  return bone;
}

// A non-zero isArmature makes a nested armature; zero, a missing or an unreadable value makes a
// sprite. Only the name is read, so skinData keeps its defaults.
GxDisplayData* GxDataReaderHelper::decodeBoneDisplay(const XMLElement* xml) {
  const char* name = xml->Attribute("name");
  if (intAttribute(xml, "isArmature", 0) != 0) {
    auto* display = new GxArmatureDisplayData();
    if (name) display->displayName = name;
    return display;
  }
  auto* display = new GxSpriteDisplayData();
  if (name) display->displayName = name;
  return display;
}

GxAnimationData* GxDataReaderHelper::decodeAnimation(const XMLElement* xml) {
  auto* animation = new GxAnimationData();
  animation->name = textAttribute(xml, "name");
  // The armature is looked up under the animation's own name. If this is null, decodeMovement
  // reads the tracks without parent poses.
  const GxArmatureData* armature =
      GxArmatureDataManager::sharedArmatureDataManager()->getArmatureData(animation->name);
  forEachChild(xml, "mov", [&](const XMLElement* e) {
    GxMovementData* movement = decodeMovement(e, armature);
    animation->addMovement(movement);
    movement->release();
  });
  return animation;
}

GxMovementData* GxDataReaderHelper::decodeMovement(const XMLElement* xml,
                                                   const GxArmatureData* armature) {
  auto* movement = new GxMovementData();
  movement->name = textAttribute(xml, "name");
  movement->duration = intAttribute(xml, "dr", movement->duration);
  movement->durationTo = intAttribute(xml, "to", movement->durationTo);
  movement->durationTween = intAttribute(xml, "drTW", movement->durationTween);
  // A movement without this attribute loops.
  movement->loop = intAttribute(xml, "lp", 1) != 0;
  movement->tweenEasing = tweenEasingAttribute(xml, movement->tweenEasing);

  forEachChild(xml, "b", [&](const XMLElement* e) {
    std::string boneName = textAttribute(e, "name");
    // The first track for a bone wins; a later one with the same name is skipped before it is
    // decoded.
    if (movement->getMovementBoneData(boneName)) return;
    // A track whose bone the skeleton lacks is read without a parent.
    const GxBoneData* bone = armature ? armature->getBoneData(boneName) : nullptr;
    const XMLElement* parentXml = nullptr;
    if (bone && !bone->parentName.empty()) {
      // The parent's track is sought in this same movement and may come before or after the
      // child's. Testing parentXml keeps the first match, as the walk cannot be stopped.
      forEachChild(xml, "b", [&](const XMLElement* p) {
        if (!parentXml && textAttribute(p, "name") == bone->parentName) parentXml = p;
      });
    }
    GxMovementBoneData* track = decodeMovementBone(e, parentXml);
    movement->addMovementBoneData(track);
    track->release();
  });
  return movement;
}

GxMovementBoneData* GxDataReaderHelper::decodeMovementBone(const XMLElement* xml,
                                                           const XMLElement* parentXml) {
  auto* track = new GxMovementBoneData();
  track->init();
  track->scale = floatAttribute(xml, "sc", track->scale);
  track->delay = floatAttribute(xml, "dl", track->delay);
  // A positive delay is stored less one: 0.75 becomes -0.25, and 1 becomes 0, meaning no shift.
  // GxTween starts at 1 - delay, here 1.25, which its updateFrameData wraps to 0.25.
  if (track->delay > 0) track->delay -= 1;
  track->name = textAttribute(xml, "name");

  std::vector<const XMLElement*> parentFrames;
  forEachChild(parentXml, "f", [&](const XMLElement* f) { parentFrames.push_back(f); });

  // Durations are summed wide and saturated: they come from outside.
  long long total = 0;
  long long parentStart = 0;
  int parentLength = 0;
  size_t index = 0;
  const XMLElement* parentFrame = nullptr;
  forEachChild(xml, "f", [&](const XMLElement* f) {
    // The parent key frame whose time span holds `total`.
    while (index < parentFrames.size() &&
           (!parentFrame || total < parentStart || total >= parentStart + parentLength)) {
      // With parent durations 5 and 10, total 0 picks the first frame (0 to 5) and total 5 moves
      // on to the second (5 to 15). When the list is used up, the last parent frame stays in use.
      parentFrame = parentFrames[index];
      parentStart += parentLength;
      parentLength = intAttribute(parentFrame, "dr", parentLength);
      ++index;
    }
    GxFrameData* frame = decodeFrame(f, parentFrame);
    track->addFrameData(frame);
    // total still excludes this frame, so it is the frame's start: durations 5 and 10 give indices
    // 0 and 5, and a track duration of 15.
    frame->frameIndex = gxTruncToInt(static_cast<double>(total));
    total += frame->duration;
    track->duration = static_cast<float>(total);
    frame->release();
  });

  unwrapRotations(track);
  appendEndFrame(track);
  return track;
}

GxFrameData* GxDataReaderHelper::decodeFrame(const XMLElement* xml, const XMLElement* parentXml) {
  // Exports below version 2 use the plain position names, later ones the prefixed names.
  const bool oldNames = m_xmlDataVersion < 2.0f;
  const char* xName = oldNames ? "x" : "gx_x";
  const char* yName = oldNames ? "y" : "gx_y";

  auto* frame = new GxFrameData();
  frame->movement = textAttribute(xml, "mov");
  frame->event = textAttribute(xml, "evt");
  frame->sound = textAttribute(xml, "sd");
  frame->soundEffect = textAttribute(xml, "sdE");
  frame->x = floatAttribute(xml, xName, frame->x);
  // The sign change turns the export's downward y axis upward; skewY is negated below for the same
  // reason.
  frame->y = -floatAttribute(xml, yName, 0);
  frame->scaleX = floatAttribute(xml, "cX", frame->scaleX);
  frame->scaleY = floatAttribute(xml, "cY", frame->scaleY);
  frame->skewX = floatAttribute(xml, "kX", 0) * kRadiansPerDegree;
  frame->skewY = -floatAttribute(xml, "kY", 0) * kRadiansPerDegree;
  frame->duration = intAttribute(xml, "dr", frame->duration);
  frame->displayIndex = intAttribute(xml, "dI", frame->displayIndex);
  frame->zOrder = intAttribute(xml, "z", frame->zOrder);
  frame->blendType = intAttribute(xml, "bd", frame->blendType);
  frame->tweenEasing = tweenEasingAttribute(xml, frame->tweenEasing);

  if (const XMLElement* color = xml->FirstChildElement("colorTransform")) {
    auto channel = [color](const char* offset, const char* percent) {
      double value = 2.55 * intAttribute(color, percent, 0) + intAttribute(color, offset, 100);
      return gxTruncToInt(value);
    };
    frame->a = channel("a", "aM");
    frame->r = channel("r", "rM");
    frame->g = channel("g", "gM");
    frame->b = channel("b", "bM");
    // Set only when a colorTransform is present; otherwise the frame keeps its default colour and
    // flag.
    frame->useColor = true;
  }

  // Takes the pose of the parent key frame out of this one. The parent needs the same sign changes
  // and units as the frame above. Its scale is not read, so the default of GxBaseData applies.
  if (parentXml) {
    GxBaseData parent;
    parent.x = floatAttribute(parentXml, xName, 0);
    parent.y = -floatAttribute(parentXml, yName, 0);
    parent.skewX = floatAttribute(parentXml, "kX", 0) * kRadiansPerDegree;
    parent.skewY = -floatAttribute(parentXml, "kY", 0) * kRadiansPerDegree;
    GxTransformUtils::poseFromParent(*frame, parent);
  }
  return frame;
}

GxTextureData* GxDataReaderHelper::decodeTexture(const XMLElement* xml) {
  const bool oldNames = m_xmlDataVersion < 2.0f;
  auto* texture = new GxTextureData();
  texture->init();
  texture->name = textAttribute(xml, "name");
  float px = floatAttribute(xml, oldNames ? "pX" : "gx_pX", 0);
  float py = floatAttribute(xml, oldNames ? "pY" : "gx_pY", 0);
  float width = floatAttribute(xml, "width", 0);
  float height = floatAttribute(xml, "height", 0);
  // The pixel pivot is measured from the top; without a size the pivot keeps
  // its default.
  if (width != 0) texture->pivotX = px / width;
  // A height of 40 and a pixel pivot of 10 give 0.75, counted from the bottom.
  if (height != 0) texture->pivotY = (height - py) / height;
  forEachChild(xml, "con", [&](const XMLElement* e) {
    GxContourData* contour = decodeContour(e);
    texture->addContourData(contour);
    contour->release();
  });
  return texture;
}

GxContourData* GxDataReaderHelper::decodeContour(const XMLElement* xml) {
  auto* contour = new GxContourData();
  contour->init();
  forEachChild(xml, "con_vt", [&](const XMLElement* e) {
    // y is negated as in decodeFrame, so contours and poses share one axis direction.
    contour->addVertex(GxPoint(floatAttribute(e, "x", 0), -floatAttribute(e, "y", 0)));
  });
  return contour;
}

}  // namespace gx::extension
