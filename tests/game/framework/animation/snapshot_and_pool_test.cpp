/*
 * Covers two ways of reusing objects: snapshots that restore a saved pose, parent and colour, and
 * a pool that lends out copies of templates. The snapshot tests save a state under a key, disturb
 * the object and load the key again. The pool tests take objects, return them and compare
 * identities, while PoolListener records the calls an object receives in between.
 */
#include <set>

#include "engine/content/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/framework/animation/object_pool.h"
#include "game/framework/animation/object_transform.h"
#include "tests/support/world.h"

/// Writes down what the pool tells it.
class PoolListener : public Component, public IObjectPoolItem {
 public:
  void GetPool() override { heard += " get"; }
  void SetPool() override { heard += " set"; }
  void InitPool(Ref<ObjectPool>, Ref<ObjectPoolItem>) override { heard += "init"; }

  std::string heard;
};

// Registration lets the scene texts below create the listener by name.
REGISTER_COMPONENT(PoolListener, Component);

namespace {

TEST(Snapshots, PutAnObjectBackUnderItsParent) {
  const auto root = Spawn(R"(
    children:
      bag: {at: [-5, 0]}
      shelf:
        at: [1, 0]
        scale: 2
        children:
          bun: {use: framework/snapshots, at: [1, 1], angle: 30, scale: 3, Sprite: disc, ObjectTransform_SpriteRenderer: {}}
  )");
  const auto bun = root->Find("shelf/bun");
  const auto snapshots = bun->GetComponent<ObjectTransform>();
  snapshots->Init("init");
  // Get answers in world values, (1, 0) + 2 * (1, 1) = (3, 2), and GetLocal in those relative to
  // the parent.
  EXPECT_THAT(snapshots->Get<ObjectTransform_Position>("init"), IsAt(3, 2));
  EXPECT_THAT(snapshots->GetLocal<ObjectTransform_Scale>("init"), IsAt(3, 3));

  bun->SetParent(root->Find("bag"));
  bun->SetAngle(0);
  bun->GetComponent<SpriteRenderer>()->SetAlpha(0);
  root->Find("shelf")->SetY(1);
  snapshots->Load("unknown");
  EXPECT_EQ(bun->Angle(), 0);
  snapshots->Load("init");
  EXPECT_EQ(bun->Parent(), root->Find("shelf"));
  // With a saved parent the local pose is restored, so the result follows the shelf's move: 1 + 2
  // * 1 = 3 in y.
  EXPECT_THAT(bun->Position(), IsAt(3, 3));
  EXPECT_THAT(bun->Scale(), IsAt(6, 6));
  EXPECT_EQ(bun->Angle(), 30);
  EXPECT_EQ(bun->GetComponent<SpriteRenderer>()->color, Color());

  // Only the parent in the snapshot changes. The saved local (1, 1) is then read relative to the
  // bag at (-5, 0).
  snapshots->SetParent("init", root->Find("bag"));
  snapshots->Load("init");
  EXPECT_THAT(bun->Position(), IsAt(-4, 1));

  snapshots->Set("");
  EXPECT_FALSE(snapshots->Remove(""));
  EXPECT_TRUE(snapshots->Remove("init"));
  EXPECT_FALSE(snapshots->GetParent<ObjectTransform_Position>("init"));
}

TEST(Snapshots, WithoutAParentRestoreTheWorldPoseEvenFromScaleZero) {
  const auto bun = Spawn("{use: framework/snapshots, at: [1, 1], scale: 3}");
  bun->GetComponent<ObjectTransform>()->Init("init");
  const auto bag = Spawn("{at: [5, 5], scale: 2}");
  bun->SetParent(bag, Node::Keep::LocalPose);
  bun->SetLocalScale(0);

  bun->GetComponent<ObjectTransform>()->Load("init");
  // No parent was saved, so the present one stays and the world pose is restored beneath it. Under
  // the bag's scale of 2 this needs a local scale of 1.5, which cannot be derived from the current
  // 0.
  EXPECT_EQ(bun->Parent(), bag);
  EXPECT_THAT(bun->Position(), IsAt(1, 1));
  EXPECT_THAT(bun->Scale(), IsAt(3, 3));
}

class Pool : public ::testing::Test {
 protected:
  Ref<ObjectPool> pool = Spawn<ObjectPool>(R"(
    ObjectPool: {}
    children:
      plain: {active: false, ObjectPoolItem: {}}
      $it: {each: [red, blue], active: false, ObjectPoolItem: {}, PoolListener: {}}
  )");
};

TEST_F(Pool, HandsOutWhatHasWaitedLongestAndTakesItBackOnce) {
  int returns = 0;
  pool->OnObjectPool_Set = [&] { ++returns; };
  const auto first = pool->Get<PoolListener>();
  const auto second = pool->Get<PoolListener>();
  second->GetNode().SetParent({});
  // The last entry returns an object that is already back. It must be ignored, or the pool could
  // hand the same object to two users.
  for (const auto& listener : {second, first, second}) listener->GetComponent<ObjectPoolItem>()->SetPool();
  EXPECT_EQ(returns, 2);
  EXPECT_FALSE(second->GetNode().IsActive());
  EXPECT_EQ(second->GetNode().Parent(), &pool->GetNode());

  // The second object was returned first, so it comes out first. Returning it had also brought it
  // back under the pool from outside.
  EXPECT_EQ(pool->Get<PoolListener>(), second);
  EXPECT_TRUE(second->GetNode().IsActive());
  EXPECT_EQ(second->heard, "init get set get");
}

TEST_F(Pool, CopiesAnyTemplateThatFitsOrTheOneAskedFor) {
  std::set<std::string> kinds;
  for (int i = 0; i < 20; ++i) {
    kinds.insert(pool->Get<PoolListener>()->GetComponent<ObjectPoolItem>()->SelfPrefab()->GetNode().Name());
  }
  // Nothing is returned during the loop, so each call needs a new copy. The plain template is
  // absent because it has no listener.
  EXPECT_THAT(kinds, ::testing::ElementsAre("blue", "red"));
  EXPECT_FALSE(pool->Get<SpriteRenderer>());

  const auto red = pool->Get<ObjectPoolItem>(pool->_prefabs[1]);
  red->SetPool();
  // The waiting red object must not be handed out for another template, even though it has the
  // requested component.
  EXPECT_NE(pool->Get<ObjectPoolItem>(pool->_prefabs[2]), red);
  EXPECT_EQ(pool->Get<ObjectPoolItem>(pool->_prefabs[1]), red);
  // Requests for ObjectPoolItem do not send the listener a get, unlike those for PoolListener
  // above. It still hears init and set.
  EXPECT_EQ(red->GetComponent<PoolListener>()->heard, "init set");
}

}  // namespace
