/*
 * Builds armatures from short XML skeletons and checks the resulting bone tree, nested armatures,
 * display managers and bounding box. Most tests load a skeleton, create the armature by name and
 * then follow its bones through getBone. Awkward input gets special attention: parents listed
 * late, missing or in a circle, armatures that show themselves, and bones that show nothing.
 */
#include <gtest/gtest.h>

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/tests/ArmatureFixture.h"
#include "gx/base/GxArray.h"

namespace gx::extension::test {
namespace {

class GxArmatureTest : public ArmatureFixture {
 protected:
  static GxArmatureDataManager* manager() {
    return GxArmatureDataManager::sharedArmatureDataManager();
  }
  // Checks the link from both ends, since the parent's list and the child's pointer are separate
  // state that could disagree. The list may be null for a bone without children, hence the first
  // test.
  static bool isChildBone(GxBone* parent, GxBone* child) {
    return parent->getChildBones() && parent->getChildBones()->containsObject(child) &&
           child->getParentBone() == parent;
  }
};

TEST_F(GxArmatureTest, AnEmptyNameMakesANewArmatureWithEmptyRecords) {
  GxArmature* armature = GxArmature::create("");
  ASSERT_NE(armature, nullptr);
  EXPECT_EQ(armature->getName(), "new_armature");
  ASSERT_NE(manager()->getArmatureData("new_armature"), nullptr);
  // The armature must point at the very records the manager holds, not at copies of them.
  EXPECT_EQ(armature->getArmatureData(), manager()->getArmatureData("new_armature"));
  EXPECT_EQ(armature->getAnimation()->getAnimationData(), manager()->getAnimationData("new_armature"));
  // A null name is accepted like an empty one.
  EXPECT_NE(GxArmature::create(nullptr), nullptr);
}

TEST_F(GxArmatureTest, AnUnknownNameMakesNoArmature) {
  EXPECT_EQ(GxArmature::create("nobody"), nullptr);
}

TEST_F(GxArmatureTest, ParentsAreBuiltFirstWhateverTheirOrder) {
  loadXml(R"(<skeleton><armatures><armature name="body">
    <b name="hand" parent="arm"/><b name="arm" parent="torso"/><b name="torso"/>
    <b name="tail" parent="missing"/>
    </armature></armatures></skeleton>)");
  // The skeleton lists hand before arm and arm before torso, so building hand has to build its
  // ancestors first. Each bone must still be made only once, which the counts of 4 below confirm.
  GxArmature* body = GxArmature::create("body");
  ASSERT_NE(body, nullptr);
  GxBone* torso = body->getBone("torso");
  GxBone* arm = body->getBone("arm");
  GxBone* hand = body->getBone("hand");
  ASSERT_TRUE(torso && arm && hand);
  EXPECT_TRUE(isChildBone(torso, arm));
  EXPECT_TRUE(isChildBone(arm, hand));
  EXPECT_EQ(torso->getParentBone(), nullptr);
  // A parent the skeleton lacks leaves a top bone.
  ASSERT_NE(body->getBone("tail"), nullptr);
  EXPECT_EQ(body->getBone("tail")->getParentBone(), nullptr);
  EXPECT_EQ(body->getBoneDic()->count(), 4u);
  EXPECT_EQ(body->getChildrenCount(), 4u);
}

TEST_F(GxArmatureTest, ACycleOfParentsIsBrokenNotFollowed) {
  loadXml(R"(<skeleton><armatures><armature name="knot">
    <b name="a" parent="b"/><b name="b" parent="c"/><b name="c" parent="a"/>
    <b name="self" parent="self"/>
    </armature></armatures></skeleton>)");
  GxArmature* knot = GxArmature::create("knot");
  ASSERT_NE(knot, nullptr);
  GxBone* a = knot->getBone("a");
  GxBone* b = knot->getBone("b");
  GxBone* c = knot->getBone("c");
  ASSERT_TRUE(a && b && c);
  // Building a asks for b, then c; c's parent a is being built, so c is the
  // top bone of the chain.
  EXPECT_EQ(c->getParentBone(), nullptr);
  EXPECT_TRUE(isChildBone(c, b));
  EXPECT_TRUE(isChildBone(b, a));
  // A bone naming itself is the shortest cycle and ends up as a top bone too.
  EXPECT_EQ(knot->getBone("self")->getParentBone(), nullptr);
  EXPECT_EQ(knot->getBoneDic()->count(), 4u);
  EXPECT_EQ(knot->getChildrenCount(), 4u);
  // Runs a few updates over the finished tree; a loop left among the parents could keep a walk
  // through the bones from ending.
  step(knot, 3);
}

TEST_F(GxArmatureTest, ANestedArmatureNamingItselfIsNotBuilt) {
  loadXml(R"(<skeleton><armatures>
    <armature name="mirror"><b name="glass"><d name="mirror" isArmature="1"/></b></armature>
    <armature name="ping"><b name="p"><d name="pong" isArmature="1"/></b></armature>
    <armature name="pong"><b name="q"><d name="ping" isArmature="1"/></b></armature>
    </armatures>
    <animations><animation name="ping"><mov name="m" dr="2"><b name="p"><f dI="0" dr="2"/></b></mov>
    </animation></animations></skeleton>)");
  GxArmature* mirror = GxArmature::create("mirror");
  ASSERT_NE(mirror, nullptr);
  // There is no movement for mirror to set a display, so display 0 is requested directly. The
  // request must leave the bone without a child armature instead of building mirrors without end.
  mirror->getBone("glass")->changeDisplayWithIndex(0, true);
  EXPECT_EQ(mirror->getBone("glass")->getChildArmature(), nullptr);

  GxArmature* ping = GxArmature::create("ping");
  ASSERT_NE(ping, nullptr);
  GxArmature* pong = ping->getBone("p")->getChildArmature();
  ASSERT_NE(pong, nullptr);  // ping shows pong, which may not show ping again
  // A nested armature is renamed after the bone that holds it: bone "p" gives "p_armatureChild",
  // not "pong".
  EXPECT_EQ(pong->getName(), "p_armatureChild");
  // The check has to look past the direct holder: q belongs to pong, and the armature it names is
  // the one that holds pong.
  pong->getBone("q")->changeDisplayWithIndex(0, true);
  EXPECT_EQ(pong->getBone("q")->getChildArmature(), nullptr);
}

TEST_F(GxArmatureTest, BoneRemovalAndReparenting) {
  loadXml(R"(<skeleton><armatures><armature name="body">
    <b name="torso"/><b name="arm" parent="torso"/><b name="hand" parent="arm"/>
    </armature></armatures></skeleton>)");
  GxArmature* body = GxArmature::create("body");
  GxBone* torso = body->getBone("torso");
  GxBone* arm = body->getBone("arm");
  GxBone* hand = body->getBone("hand");
  // hand is moved off arm first, so removing arm takes away that bone alone and 3 children become
  // 2.
  body->changeBoneParent(hand, "torso");
  EXPECT_TRUE(isChildBone(torso, hand));
  EXPECT_EQ(arm->getChildBones()->count(), 0u);
  body->removeBone(arm, true);
  EXPECT_EQ(body->getBone("arm"), nullptr);
  EXPECT_EQ(arm->getParentBone(), nullptr);
  EXPECT_EQ(body->getChildrenCount(), 2u);
}

TEST_F(GxArmatureTest, ABoneTakesANewDisplayManager) {
  loadXml(R"(<skeleton><armatures><armature name="doll"><b name="head"><d name="face.png"/></b>
    </armature></armatures></skeleton>)");
  GxBone* head = GxArmature::create("doll")->getBone("head");
  auto* manager = new GxDisplayManager();
  // The manager is tied to its bone by init before the bone receives it.
  manager->init(head);
  head->setDisplayManager(manager);
  // One reference comes from new and one from the bone. After the release below, the bone's
  // reference keeps the manager alive for the remaining checks.
  EXPECT_EQ(manager->retainCount(), 2u);
  manager->release();
  // The request goes through the bone but is checked on the manager, showing that the bone now
  // uses the new one.
  head->changeDisplayWithIndex(0, true);
  EXPECT_EQ(manager->getCurrentDisplayIndex(), 0);
  EXPECT_TRUE(manager->getForceChangeDisplay());
}

TEST_F(GxArmatureTest, BoundingBoxOfBonesShowingNothingIsZero) {
  loadXml(R"(<skeleton><armatures><armature name="ghost"><b name="a"/><b name="b"/>
    </armature></armatures></skeleton>)");
  GxArmature* ghost = GxArmature::create("ghost");
  // Without any display there is nothing to start the box from, so the result has to be the exact
  // zero rectangle and the content size zero as well.
  GxRect box = ghost->boundingBox();
  EXPECT_TRUE(box.equals(GxRectZero));
  EXPECT_TRUE(ghost->getContentSize().equals(GxSizeZero));
}

}  // namespace
}  // namespace gx::extension::test
