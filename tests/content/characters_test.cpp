/*
 * Loads each animal's template and holds it to what the levels need: clips with the right looping
 * and events, children with the right sprites, and a walk that does not slide. The tests play
 * clips on the real animator and read positions from the nodes, so artwork and motion are checked
 * together.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/world.h"

namespace {

struct WantedClip {
  std::string name;
  bool loops;
};

// Order matters to the check for equal poses: walk_4_cart has to come after the clip whose pose it
// shares, since a set reports only the later of two equal entries.
const WantedClip kClips[] = {
    {"idle_1", true},
    {"idle_2", true},
    {"idle_3", true},
    {"idle_x", true},
    {"happy", false},
    {"walk_1", true},
    {"walk_2_cart", true},
    {"leave_cart", false},
    {"walk_packs", true},
    {"idle_packs", true},
    {"idle_give_hand", true},
    {"idle_clerk", true},
    {"take_hand_start_clerk", false},
    {"take_hand_clerk", true},
    {"take_hand_fin_clerk", false},
    {"happy_clerk", false},
    {"idle_cart", true},
    {"walk_4_cart", true},
    {"idle_coocking", true},
    {"coocking", false},
    {"happy_coocking", false},
    {"idle_4_clothes", true},
    {"walk_3_clothes", true},
    {"wearing_hat", false},
    {"wearing_glasses", false},
    {"wearing_bow", false},
    {"sitting_idle", true},
    {"sitting_happy", true},
    {"idle_open_mouth", true},
    {"eating_pizza", false},
    {"eating_icecream", false},
    {"drinking_1", false},
    {"drinking_2", true},
    {"drinking_3", false},
    {"dance", true},
    {"ride", true},
};

class Animal : public testing::TestWithParam<std::string> {
 protected:
  /// Where the things that show are, as the clip has them at that offset, without anything that goes on
  /// meanwhile.
  std::vector<float> PoseAt(const std::string& clip, float offset) const {
    animator->Play(clip, offset, 0);
    std::vector<float> pose;
    for (const auto& sprite : animal->GetComponentsInChildren<SpriteRenderer>()) {
      // Hidden sprites add nothing, so two clips that show different numbers of sprites differ
      // already in the length of their poses. Ten showing sprites give twenty numbers.
      if (!sprite->IsActiveAndEnabled()) continue;
      const Vec2 corner = sprite->Bounds().Min();
      pose.insert(pose.end(), {corner.x, corner.y});
    }
    return pose;
  }

  // Declared before the animator, which is taken from it. The fixture is built anew for each test,
  // so no clip or position carries over.
  Ref<Node> animal = Instantiate(*Templates::Load("characters/" + GetParam()));
  Ref<Animator> animator = animal->GetComponent<Animator>();
};

TEST_P(Animal, HasEveryClipAndEachIsAMotionOfItsOwn) {
  std::set<std::vector<float>> poses;
  for (const auto& [name, loops] : kClips) {
    SCOPED_TRACE(name);
    // PoseAt leaves the clip playing, and the CurrentClip that follows relies on that.
    const auto early = PoseAt(name, 0.1f);
    const Clip& clip = *animator->CurrentClip();
    ASSERT_EQ(clip.name, name);
    EXPECT_EQ(clip.loops, loops);
    EXPECT_EQ(clip.events.size(), name.starts_with("walk") ? 2 : 0);
    // A clip that loads but stands still between these two offsets fails here.
    EXPECT_NE(PoseAt(name, 0.45f), early);
    // The dairy's walk is the map's, at the finger's pace.
    EXPECT_EQ(poses.insert(early).second, name != "walk_4_cart");
  }
}

TEST_P(Animal, HasTheChildrenThatLevelsLookFor) {
  const std::pair<std::string, int> kSpriteCounts[] = {
      {"shadow", 1},
      {"pack_foods", 1},
      {"pack_clothes", 1},
      {"pack_toys", 1},
      {"hand_clerk_2", 1},
      {"stack_clothes", 3},
      {"hat", 6},
      {"glasses", 6},
      {"bow", 6},
      {"ice_cream", 4},
      {"1", 1},
      {"2", 1},
      {"3", 1},
      {"4", 1},
  };
  for (const auto& [name, count] : kSpriteCounts) {
    const auto child = animal->FindByName(name);
    // Stops the test here, as the next line goes through the child.
    ASSERT_TRUE(child) << name;
    EXPECT_EQ(child->GetComponentsInChildren<SpriteRenderer>().size(), count) << name;
  }
  for (const auto& clip : kClips) {
    animator->Play(clip.name);
    EXPECT_EQ(animal->FindByName("stack_clothes")->IsActiveInHierarchy(), clip.name.ends_with("_clothes"))
        << clip.name;
    EXPECT_EQ(animal->FindByName("pack_toys")->IsActiveInHierarchy(), clip.name.ends_with("_packs"))
        << clip.name;
  }
}

TEST_P(Animal, KeepsItsFootPlantedAtWalkingSpeed) {
  constexpr float kWalkingSpeed = 0.68f;
  const auto foot = animal->FindByName("foot_near");
  animator->Play("walk_1");
  const Vec2 planted = foot->Position();
  // Starts one step in, because the planted position is that of time zero, and ends halfway, as
  // the foot is only held to the ground for the first half of the clip. After 0.1 seconds the
  // animal has gone 0.068, so the foot must have swung back by as much, to within 0.005.
  for (float time = Time::kStep; time < animator->ClipLength("walk_1") / 2; time += Time::kStep) {
    animal->SetX(kWalkingSpeed * time);
    StepFrames();
    EXPECT_LT(Distance(foot->Position(), planted), 0.005f);
  }
}

// The bare names serve both as template paths and as test names, so they must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, Animal,
                         testing::Values("bear", "cat", "dog", "giraffe", "monkey", "panda", "rabbit",
                                         "rhino", "tiger"),
                         [](const auto& info) { return info.param; });

}  // namespace
