// The JSON form of the armature exports.
#include "rapidjson/document.h"

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxDataReaderHelper.h"
#include "extensions/armature/GxDisplayData.h"
#include "extensions/armature/GxIntCast.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/GxTextureData.h"

namespace gx::extension {

namespace {

const JsonValueReader& reader() { return JsonValueReader::sharedReader(); }

// Leaves the field untouched when the key yields no text; a std::string must not be assigned a
// null pointer.
void assignText(std::string& field, const JsonValue* json, const char* key) {
  if (const char* text = reader().getStringValue(json, key, nullptr)) field = text;
}

// Calls f on every element of the array json[key].
template <typename F>
void forEachElement(const JsonValue* json, const char* key, F f) {
  // A missing key counts as 0 elements, so f is then not called. Element pointers belong to the
  // parsed document and must not outlive it.
  int count = reader().getArrayCount(json, key, 0);
  for (int i = 0; i < count; ++i) f(reader().getSubDictionary(json, key, i));
}

}  // namespace

// Registers armatures, animations and textures, then the sprite sheets. Null or malformed text
// registers nothing, since parsing has to succeed before the first record is decoded.
void GxDataReaderHelper::addDataFromJsonCache(const char* json, size_t size) {
  rapidjson::Document document;
  // The iterative parser keeps deep nesting off the stack.
  if (!json || document.Parse<rapidjson::kParseIterativeFlag>(json, size).HasParseError()) return;
  const JsonValue* root = &document;

  GxArmatureDataManager* manager = GxArmatureDataManager::sharedArmatureDataManager();
  // Armatures have to come first: decodeArmature stores its version in m_jsonDataVersion, and the
  // animation decoders choose their frame layout by it. If an export holds several armatures, the
  // last one's version counts for the animations.
  forEachElement(root, "armature_data", [&](const JsonValue* e) {
    GxArmatureData* armature = decodeArmature(e);
    manager->addArmatureData(armature->name, armature);
    // Gives up the reference the decoder created, so from here on the record lives by the
    // manager's hold on it.
    armature->release();
  });
  forEachElement(root, "animation_data", [&](const JsonValue* e) {
    GxAnimationData* animation = decodeAnimation(e);
    manager->addAnimationData(animation->name, animation);
    animation->release();
  });
  forEachElement(root, "texture_data", [&](const JsonValue* e) {
    GxTextureData* texture = decodeTexture(e);
    manager->addTextureData(texture->name, texture);
    texture->release();
  });

  // The sprite sheets the skins are cut from lie beside the export.
  if (!manager->isAutoLoadSpriteFile()) return;
  int sheets = reader().getArrayCount(root, "config_file_path", 0);
  for (int i = 0; i < sheets; ++i) {
    const char* path = reader().getStringValueFromArray(root, "config_file_path", i, nullptr);
    // An entry that yields no text ends the loop, so sheets listed after it are not loaded.
    if (!path) break;
    std::string name = path;
    // Replaces the listed extension with the two a sheet needs: for an export in "armatures/",
    // "hero0.plist" leads to "armatures/hero0.plist" and "armatures/hero0.png".
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    manager->addSpriteFrameFromFile(m_baseFilePath + name + ".plist",
                                    m_baseFilePath + name + ".png");
  }
}

GxArmatureData* GxDataReaderHelper::decodeArmature(const JsonValue* json) {
  auto* armature = new GxArmatureData();
  armature->init();
  assignText(armature->name, json, "name");
  // An armature without a version counts as 0.1, so its frames are read with durations, its
  // rotations are unwrapped and an end frame is appended.
  armature->dataVersion = reader().getFloatValue(json, "version", 0.1f);
  m_jsonDataVersion = armature->dataVersion;
  forEachElement(json, "bone_data", [&](const JsonValue* e) {
    GxBoneData* bone = decodeBone(e);
    armature->addBoneData(bone);
    bone->release();
  });
  return armature;
}

GxBoneData* GxDataReaderHelper::decodeBone(const JsonValue* json) {
  auto* bone = new GxBoneData();
  bone->init();
  // This is the setup pose, which GxBone adds to the key frames from version 0.3 on.
  decodeNode(bone, json);
  assignText(bone->name, json, "name");
  assignText(bone->parentName, json, "parent");
  forEachElement(json, "display_data", [&](const JsonValue* e) {
    GxDisplayData* display = decodeBoneDisplay(e);
    bone->addDisplayData(display);
    display->release();
  });
  return bone;
}

// Creates the record class that fits the type. kDisplayNone and unlisted types get a sprite record
// with no name or skin read into it, while displayType keeps the exported number, so the class
// alone does not tell the kind of display.
GxDisplayData* GxDataReaderHelper::decodeBoneDisplay(const JsonValue* json) {
  int type = reader().getIntValue(json, "displayType", kDisplaySprite);
  GxDisplayData* display = nullptr;
  switch (type) {
    case kDisplaySprite: {
      auto* sprite = new GxSpriteDisplayData();
      assignText(sprite->displayName, json, "name");
      // Only the first "skin_data" element is read. Without one the skin pose keeps its defaults.
      if (const JsonValue* skin = reader().getSubDictionary(json, "skin_data", 0)) {
        GxBaseData& pose = sprite->skinData;
        pose.x = reader().getFloatValue(skin, "x", 0);
        pose.y = reader().getFloatValue(skin, "y", 0);
        pose.scaleX = reader().getFloatValue(skin, "cX", 1);
        pose.scaleY = reader().getFloatValue(skin, "cY", 1);
        pose.skewX = reader().getFloatValue(skin, "kX", 0);
        pose.skewY = reader().getFloatValue(skin, "kY", 0);
      }
      display = sprite;
      break;
    }
    case kDisplayArmature: {
      auto* armature = new GxArmatureDisplayData();
      assignText(armature->displayName, json, "name");
      display = armature;
      break;
    }
    case kDisplayParticle: {
      auto* particle = new GxParticleDisplayData();
      // The particle file is expected beside the export, hence the folder prefix.
      if (const char* plist = reader().getStringValue(json, "plist", nullptr))
        particle->plist = m_baseFilePath + plist;
      display = particle;
      break;
    }
    default:
      display = new GxSpriteDisplayData();
      break;
  }
  display->displayType = type;
  return display;
}

GxAnimationData* GxDataReaderHelper::decodeAnimation(const JsonValue* json) {
  auto* animation = new GxAnimationData();
  assignText(animation->name, json, "name");
  forEachElement(json, "mov_data", [&](const JsonValue* e) {
    GxMovementData* movement = decodeMovement(e);
    animation->addMovement(movement);
    movement->release();
  });
  return animation;
}

GxMovementData* GxDataReaderHelper::decodeMovement(const JsonValue* json) {
  auto* movement = new GxMovementData();
  movement->loop = reader().getBooleanValue(json, "lp", true);
  movement->durationTween = reader().getIntValue(json, "drTW", 0);
  movement->durationTo = reader().getIntValue(json, "to", 0);
  movement->duration = reader().getIntValue(json, "dr", 0);
  movement->scale = reader().getFloatValue(json, "sc", 1);
  movement->tweenEasing = reader().getIntValue(json, "twE", kTweenLinear);
  assignText(movement->name, json, "name");
  forEachElement(json, "mov_bone_data", [&](const JsonValue* e) {
    GxMovementBoneData* track = decodeMovementBone(e);
    movement->addMovementBoneData(track);
    track->release();
  });
  return movement;
}

// The version decides the steps. Below 0.3, durations are summed into start frames and an end
// frame closes the track; below 1.0, rotations are unwrapped. So 0.2 takes both paths, 0.5 only
// the unwrapping and 1.0 neither.
GxMovementBoneData* GxDataReaderHelper::decodeMovementBone(const JsonValue* json) {
  auto* track = new GxMovementBoneData();
  track->init();
  track->delay = reader().getFloatValue(json, "dl", 0);
  assignText(track->name, json, "name");
  // Before version 0.3 frames carry durations, not start frames.
  const bool summed = m_jsonDataVersion < 0.3f;
  forEachElement(json, "frame_data", [&](const JsonValue* e) {
    GxFrameData* frame = decodeFrame(e);
    track->addFrameData(frame);
    if (summed) {
      // The running sum is this frame's start and then grows by its length: counted from 0,
      // durations of 5, 10 and 3 give start frames 0, 5 and 15, and an end frame at 18.
      frame->frameIndex = gxTruncToInt(track->duration);
      track->duration += static_cast<float>(frame->duration);
    }
    frame->release();
  });
  if (m_jsonDataVersion < 1.0f) unwrapRotations(track);
  if (summed) appendEndFrame(track);
  return track;
}

GxFrameData* GxDataReaderHelper::decodeFrame(const JsonValue* json) {
  auto* frame = new GxFrameData();
  decodeNode(frame, json);
  frame->tweenEasing = reader().getIntValue(json, "twE", kTweenLinear);
  frame->displayIndex = reader().getIntValue(json, "dI", 0);
  frame->blendType = reader().getIntValue(json, "bd", kBlendNormal);
  frame->tweenFrame = reader().getBooleanValue(json, "tweenFrame", true);
  assignText(frame->event, json, "evt");
  // Has to split at the same version as decodeMovementBone, which turns durations into frame
  // indexes. The field that is not read keeps its default, duration 1 or frameIndex 0.
  if (m_jsonDataVersion < 0.3f)
    frame->duration = reader().getIntValue(json, "dr", 1);
  else
    frame->frameIndex = reader().getIntValue(json, "fi", 0);
  return frame;
}

GxTextureData* GxDataReaderHelper::decodeTexture(const JsonValue* json) {
  auto* texture = new GxTextureData();
  texture->init();
  assignText(texture->name, json, "name");
  texture->width = reader().getFloatValue(json, "width", 0);
  texture->height = reader().getFloatValue(json, "height", 0);
  texture->pivotX = reader().getFloatValue(json, "pX", 0);
  texture->pivotY = reader().getFloatValue(json, "pY", 0);
  forEachElement(json, "contour_data", [&](const JsonValue* e) {
    GxContourData* contour = decodeContour(e);
    texture->addContourData(contour);
    contour->release();
  });
  return texture;
}

GxContourData* GxDataReaderHelper::decodeContour(const JsonValue* json) {
  auto* contour = new GxContourData();
  contour->init();
  // Vertices are added last to first, so A, B, C is passed on as C, B, A, which reverses the
  // winding. Without vertices the index starts at -1 and the loop does not run.
  for (int i = reader().getArrayCount(json, "vertex", 0) - 1; i >= 0; --i) {
    const JsonValue* vertex = reader().getSubDictionary(json, "vertex", i);
    contour->addVertex(GxPoint(reader().getFloatValue(vertex, "x", 0),
                               reader().getFloatValue(vertex, "y", 0)));
  }
  return contour;
}

// Missing keys give a neutral pose: offsets and skews of 0, but scales of 1, so an absent scale
// does not shrink the bone to nothing.
void GxDataReaderHelper::decodeNode(GxBaseData* node, const JsonValue* json) {
  node->x = reader().getFloatValue(json, "x", 0);
  node->y = reader().getFloatValue(json, "y", 0);
  node->zOrder = reader().getIntValue(json, "z", 0);
  node->skewX = reader().getFloatValue(json, "kX", 0);
  node->skewY = reader().getFloatValue(json, "kY", 0);
  node->scaleX = reader().getFloatValue(json, "cX", 1);
  node->scaleY = reader().getFloatValue(json, "cY", 1);
  // useColor is set only when the export has a colour, and GxBaseData::subtract relies on that to
  // decide whether colours are compared at all. Channels missing inside the colour count as 255.
  if (reader().checkObjectExist(json, "color")) {
    const JsonValue* color = reader().getSubDictionary(json, "color");
    node->a = reader().getIntValue(color, "a", 255);
    node->r = reader().getIntValue(color, "r", 255);
    node->g = reader().getIntValue(color, "g", 255);
    node->b = reader().getIntValue(color, "b", 255);
    node->useColor = true;
  }
}

}  // namespace gx::extension
