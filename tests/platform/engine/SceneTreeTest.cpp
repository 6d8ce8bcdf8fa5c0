/*
 * Checks the life of nodes, scenes, timers and actions by stepping the stage through fixed spans
 * of time. Witness nodes write their callbacks into a journal shared with the fixture, so one
 * comparison covers both what happened and in which order. The tests lean on the moments at which
 * changes take effect: scenes switch at a frame, while nodes enter and leave at once. Others put
 * numbers on elapsed time, composed actions and coordinates.
 */
#include <gmock/gmock.h>

#include "platform/engine/action/Actions.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes its life into a journal.
class Witness : public Node {
 public:
  Witness(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}
  ~Witness() override { note("dies"); }

  // Runs inside onEnter, after the note and before onAppear, so a test can change the tree in the
  // middle of entering. The empty default keeps the call valid.
  std::function<void()> whenEntering = [] {};

 private:
  void onEnter() override {
    note("enters");
    whenEntering();
  }
  void onAppear() override { note("appears"); }
  void onExit() override { note("leaves"); }
  void note(const char* what) { _journal.push_back(_name + " " + what); }

  std::string _name;
  // Refers to the fixture's journal and is written to even by the destructor, so the journal must
  // outlive each witness.
  std::vector<std::string>& _journal;
};

class SceneTree : public testing::Test, public test::Stage {
 protected:
  // The journal is destroyed before the Stage base. Witnesses still in the tree would then note
  // their death in a dead vector, so they are removed first. The running scene is asked for
  // because a test may have replaced the first one.
  ~SceneTree() override { director.runningScene()->removeAllChildren(); }
  Ref<Witness> witness(const char* name) { return make<Witness>(name, journal); }

  std::vector<std::string> journal;
};

TEST_F(SceneTree, ASceneIsReplacedAtTheNextFrameAndOnlyTheLastRequestCounts) {
  director.replaceScene(make<Scene>(witness("old")));
  run(kFrame);
  // Drops what "old" wrote on entering, so that the journal holds only the replacement.
  journal.clear();

  director.replaceScene(make<Scene>(witness("skipped")));
  director.replaceScene(make<Scene>(witness("new")));
  // The second request releases the first scene at once, before any frame, and it never enters. At
  // the frame the old scene leaves and dies before the new one enters.
  EXPECT_THAT(journal, ElementsAre("skipped dies"));
  run(kFrame);
  EXPECT_THAT(journal, ElementsAre("skipped dies", "old leaves", "old dies", "new enters", "new appears"));
}

TEST_F(SceneTree, AChildAddedWhileItsParentEntersAppearsOnce) {
  const auto parent = witness("parent");
  parent->whenEntering = [&] { parent->addChild(witness("child")); };
  scene->addChild(parent);
  // The child enters and appears while its parent is still entering. When the parent then goes on
  // to its children, the child must not be told a second time.
  EXPECT_THAT(journal, ElementsAre("parent enters", "child enters", "child appears", "parent appears"));
  // Only the parent's list may still hold the child; a higher count would mean that a reference
  // was left behind on entering.
  EXPECT_EQ(parent->children().front()->referenceCount(), 1);
}

TEST_F(SceneTree, ACallbackMayRemoveAnAncestorWhichCancelsTheWholeSubtree) {
  Node* parent = scene->addChild(make<Node>());
  Node* remover = parent->addChild(witness("remover"));
  Node* sibling = parent->addChild(make<Node>());
  // The callback takes away the subtree that contains its own node. "returned" before "remover
  // dies" shows that the node lives until its callback is over, and neither the later step nor the
  // sibling's action and timer may follow.
  remover->runAction(act::sequence({act::call([&] {
                                      journal.clear();
                                      parent->removeFromParent();
                                      journal.emplace_back("returned");
                                    }),
                                    act::call([&] { journal.emplace_back("later step"); })}));
  sibling->runAction(act::call([&] { journal.emplace_back("sibling's action"); }));
  sibling->scheduleOnce("timer", 0, [&] { journal.emplace_back("sibling's timer"); });

  run(1);
  EXPECT_THAT(journal, ElementsAre("remover leaves", "returned", "remover dies"));
}

TEST_F(SceneTree, ActionsAndTimersWaitUntilTheirNodeRuns) {
  const auto node = make<Node>();
  node->runAction(act::moveTo(1, {60, 0}));
  node->scheduleOnce("timer", 1, [&] { journal.emplace_back("fired"); });
  // Five seconds outside the tree must count for nothing. Once added, the move stands at 30 of 60
  // after 0.5 s, and the timer still needs its whole second.
  run(5);
  scene->addChild(node);
  run(0.5F);
  EXPECT_NEAR(node->position().x, 30, 0.01);
  EXPECT_THAT(journal, IsEmpty());
  run(0.5F);
  EXPECT_EQ(node->position(), Vec2(60, 0));
  EXPECT_THAT(journal, ElementsAre("fired"));
}

TEST_F(SceneTree, ATimerKeepsItsCallbackAndElapsedTimeWhenArmedAgainAndOutlivesScenes) {
  int fired = 0;
  director.scheduler().schedule(this, "tick", 10, [&] { ++fired; });
  run(1);
  // Arming the same key again changes only the interval. The second that has passed counts towards
  // the new 2 s, so the first callback is due one second later, and this new one is never used.
  director.scheduler().schedule(this, "tick", 2, [] { FAIL(); });
  director.replaceScene(make<Scene>());
  run(1 - kFrame);
  EXPECT_EQ(fired, 0);
  run(kFrame);
  EXPECT_EQ(fired, 1);
  // Ten more intervals of 2 s fit into 20 s, which makes 1 + 10 = 11.
  run(20);
  EXPECT_EQ(fired, 11);
}

TEST_F(SceneTree, ATimerMayCancelAndArmItselfInItsOwnCallback) {
  int fired = 0;
  std::function<void()> again = [&] {
    // Cancelled on each call while its own callback is running, then armed again only twice. It
    // fires at 0.5, 1.0 and 1.5 s and stays at three.
    scene->unschedule("tick");
    if (++fired < 3) scene->schedule("tick", 0.5F, again);
  };
  scene->schedule("tick", 0.5F, again);
  run(1);
  EXPECT_EQ(fired, 2);
  run(5);
  EXPECT_EQ(fired, 3);
}

TEST_F(SceneTree, NothingRunsAfterTheGameHasEndedNotEvenTheRestOfItsFrame) {
  Node* node = scene->addChild(make<Node>());
  node->runAction(act::moveTo(1, {60, 0}));
  // Once end is called, the posted call, the new scene and the timer due in the same frame must
  // all be dropped.
  director.scheduler().schedule(this, "ends", 0.5F, [&] {
    journal.emplace_back("ends");
    director.post([&] { journal.emplace_back("posted"); });
    director.replaceScene(make<Scene>());
    director.end(3);
  });
  director.scheduler().schedule(this, "later", 0.5F, [&] { journal.emplace_back("later"); });
  run(2);
  EXPECT_THAT(journal, ElementsAre("ends"));
  EXPECT_EQ(director.runningScene(), scene.get());
  // Half a second of the move would give 30. About 29 shows that the actions did not get the frame
  // in which the game ended.
  EXPECT_NEAR(node->position().x, 29, 0.5);
  EXPECT_EQ(director.exitCode(), 3);
}

TEST_F(SceneTree, ComposedActionsLoseNoTimeInALongFrame) {
  Node* node = scene->addChild(make<Node>());
  const Action turnAndStep = act::together({act::rotateBy(0.2F, 200), act::moveBy(0.1F, {1, 0})});
  node->runAction(act::sequence({act::scaleTo(0, 2), act::repeat(3, turnAndStep), act::fadeTo(0.8F, 55)}));
  node->runAction(act::moveBy(1, {0, 7}, ease::expoOut));

  // One frame of a whole second: the scaling takes no time, the three rounds take 3 x 0.2 = 0.6 s,
  // and the remaining 0.4 s are half of the fade, from 255 down to 155 on the way to 55. The two
  // moves run side by side and add up to (3, 7).
  director.update(1);
  EXPECT_EQ(node->scale(), Vec2(2, 2));
  EXPECT_EQ(node->rotation(), 600);
  EXPECT_EQ(node->position(), Vec2(3, 7));
  EXPECT_EQ(node->opacity(), 155);
}

TEST_F(SceneTree, AnEndlessActionOfNoDurationRunsOnceAFrameAndPausingSparesTheChildren) {
  int parentLaps = 0;
  int childLaps = 0;
  Node* parent = scene->addChild(make<Node>());
  // The repeated action takes no time, so repeating it until the frame's time is used up would
  // never finish; it has to yield after one lap.
  parent->runAction(act::forever(act::call([&] { ++parentLaps; })));
  parent->addChild(make<Node>())->runAction(act::forever(act::call([&] { ++childLaps; })));
  run(3 * kFrame);
  parent->setActionsPaused(true);
  run(2 * kFrame);
  EXPECT_EQ(parentLaps, 3);
  EXPECT_EQ(childLaps, 5);
}

TEST_F(SceneTree, NodesTurnClockwiseAboutTheirAnchorAndLayersScaleAboutTheirCentre) {
  Layer* layer = scene->addChild(make<Layer>());
  layer->setScale(0.5F);
  // Halving about the centre (160, 240) moves the origin half of the way towards it, to (80, 120).
  EXPECT_EQ(layer->toWorld({0, 0}), Vec2(80, 120));

  Node* node = scene->addChild(make<Node>());
  node->setContentSize({10, 10});
  // Puts the anchor 10 units left of the node's origin, so the origin lies 10 to the right of
  // (100, 100). A clockwise quarter turn, with y pointing up, swings it below, to (100, 90).
  node->setAnchor({-1, 0});
  node->setPosition({100, 100});
  node->setRotation(90);
  EXPECT_LT(distance(node->toWorld({0, 0}), {100, 90}), 1e-3);
}

}  // namespace
}  // namespace engine
