/*
 * Steps a small world of nodes frame by frame and checks which component hooks ran and in what
 * order. Diarist writes its hooks into one shared diary, and TakeDiary empties it on reading, so
 * an expectation covers only what happened since the previous take. The remaining tests check node
 * poses and the callback types directly.
 */
#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "engine/platform/application.h"
#include "tests/support/world.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

WorldLocal<std::vector<std::string>> diary;

std::vector<std::string> TakeDiary() { return std::exchange(*diary, {}); }

/// Notes each hook that it gets.
class Diarist : public Component {
 public:
  Ref<Node> _friend;
  Callback<> whenCreated;
  Callback<> eachFrame;

 private:
  void Note(const std::string& hook) const { diary->push_back(GetNode().Name() + " " + hook); }

  void onCreated() override {
    // The friend's name is read inside the hook, so the entry shows that the reference was already
    // wired when creation ran.
    Note(_friend ? "created with " + _friend->Name() : "created");
    whenCreated();
  }
  void onStarted() override { Note("started"); }
  void onFrame() override {
    Note("frame");
    eachFrame();
  }
  void onLateFrame() override { Note("late"); }
  void onDisabled() override { Note("disabled"); }
  void onDestroyed() override { Note(_friend ? "destroyed before " + _friend->Name() : "destroyed"); }
  void onFocusChanged(bool) override { Note("focus"); }
};

Ref<Diarist> NewDiarist(const std::string& name, Ref<Node> parent = {}) {
  return Node::Create(name, parent)->AddComponent<Diarist>();
}

}  // namespace

// Lets the templates below name Diarist and fill _friend, either with a child's name or with ".."
// for the parent.
REGISTER_COMPONENT(Diarist, Component, _friend);

TEST(Lifecycle, ACopyIsWiredThenCreatedAtActivationAndStartedBeforeItsFirstFrame) {
  const auto original = Templates::FromText("{Diarist: kid, children: {kid: {Diarist: ..}}}", "mum.yaml");
  const auto copy = Instantiate(*original, {.active = false});
  StepFrames();
  EXPECT_THAT(TakeDiary(), IsEmpty());

  copy->SetActive(true);
  EXPECT_THAT(TakeDiary(), ElementsAre("mum created with kid", "kid created with mum"));
  StepFrames();
  // Each phase runs through the whole tree before the next begins: both nodes start, then both get
  // their frame, then both their late frame.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("mum started", "kid started", "mum frame", "kid frame", "mum late", "kid late"));

  copy->Find("kid")->SetActive(false);
  Application::SetFocus(false);
  copy->Find("kid")->SetActive(true);
  StepFrames();
  // The focus changed while kid was off, so only mum hears of it. Switching kid on again neither
  // creates nor starts it a second time.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("kid disabled", "mum focus", "mum frame", "kid frame", "mum late", "kid late"));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndTellsTheWholeTreeFirst) {
  const auto mum = NewDiarist("mum");
  const auto kid = NewDiarist("kid", &mum->GetNode());
  kid->_friend = &mum->GetNode();
  const auto sameMum = mum;
  StepFrames();
  // Drops the entries of creation and of the first frame.
  TakeDiary();

  mum->eachFrame = [&] { mum->GetNode().Destroy(); };
  StepFrames();

  // Mum asks for destruction in its own frame hook, yet kid still gets its frame and both get the
  // late one. Kid is destroyed after mum and can still read mum's name at that point.
  EXPECT_THAT(TakeDiary(), ElementsAre("mum frame", "kid frame", "mum late", "kid late", "mum disabled",
                                       "mum destroyed", "kid disabled", "kid destroyed before mum"));
  const auto successor = NewDiarist("successor");
  EXPECT_FALSE(mum);
  // References to destroyed objects keep their identity: two to the same object stay equal, while
  // one to another dead object or to a later one differs.
  EXPECT_TRUE(mum == sameMum && mum != kid && mum != successor);
  EXPECT_THROW(mum->GetNode(), std::logic_error);
}

TEST(Lifecycle, AFaultInOneHookIsLoggedWithItsPathAndTheFrameGoesOn) {
  const auto faulty = NewDiarist("faulty", Node::Create("shop"));
  // Nobody sets _friend here, so the call through the empty reference throws inside the hook.
  faulty->eachFrame = [&] { faulty->_friend->Destroy(); };
  NewDiarist("sound");

  StepFrames();

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shop/faulty")));
  EXPECT_THAT(TakeDiary(), testing::Contains("sound frame"));
}

TEST(Lifecycle, ACreationHookMaySwitchItsOwnTreeOff) {
  const auto copy = Instantiate(
      *Templates::FromText("{Diarist: {}, children: {kid: {Diarist: {}}}}", "mum.yaml"), {.active = false});
  // Mum's hook runs before kid's turn, so switching the tree off there leaves kid uncreated and
  // both unstarted.
  copy->GetComponent<Diarist>()->whenCreated = [&] { copy->SetActive(false); };
  copy->SetActive(true);
  StepFrames();
  EXPECT_THAT(TakeDiary(), ElementsAre("mum created"));
}

TEST(Lifecycle, ANewSceneReplacesAllButWhatIsKept) {
  Content::Provide("next.yaml", "Diarist: {}");
  const auto kept = Node::Create("kept", Node::Create("old"));
  const auto old = kept->Parent();
  const auto removed = kept->AddComponent<Diarist>();
  kept->KeepAcrossScenes();
  removed->RemoveFromNode();

  World::LoadScene("next");
  StepFrames();

  // Kept outlives its parent, which goes with the old scene.
  EXPECT_TRUE(kept && !old && !removed);
  EXPECT_EQ(World::Find<Diarist>()->GetNode().Name(), "next");
}

TEST(Node, KeepsItsWorldPoseUnderAMirroredAndTurnedParent) {
  const auto tree = Spawn(R"(
    children:
      mirror: {at: [1, 2, 3], angle: 30, scale: [-2, 2]}
      toy: {at: [0.5, -1, 0.0001], angle: -20, scale: 0.5, children: {tip: {at: [1, 0]}}})");
  const auto toy = tree->Find("toy");
  const Vec3 tip = toy->Find("tip")->Position();

  toy->SetParent(tree->Find("mirror"));

  EXPECT_THAT(toy->Find("tip")->Position(), IsAt(tip.x, tip.y));
  EXPECT_NEAR(toy->Position().z, 0.0001f, 1e-6f);
  // The turn of -20 degrees is reported as 340, and the mirrored parent leaves the world angle and
  // scale as they were.
  EXPECT_NEAR(toy->Angle(), 340, 1e-3f);
  EXPECT_THAT(toy->Scale(), IsAt(0.5f, 0.5f));
  // Toy is below tree by now, so this would close a circle.
  EXPECT_THROW(tree->SetParent(toy), std::logic_error);
}

TEST(Callback, AHandlerMayReplaceItselfAndIsSkippedOnceItsOwnerIsGone) {
  Callback<int> callback;
  // The text is too long for the string's inner buffer. Reading it after the assignment works only
  // if the running handler outlives its replacement.
  callback = [&callback, word = std::string("long enough to live on the heap")](int) {
    callback = nullptr;
    diary->push_back(word);
  };
  callback(1);
  callback(2);
  EXPECT_EQ(TakeDiary().size(), 1u);

  const auto first = Node::Create("first");
  const auto second = Node::Create("second");
  Event<> event;
  event.Subscribe(first, [&] {
    event.Unsubscribe(first.Get());
    // A handler added during a raise waits for the next one; otherwise "late" would appear twice.
    event.Subscribe([] { diary->push_back("late"); });
  });
  event.Subscribe(second, [] { diary->push_back("second"); });
  event();
  second->Destroy();
  StepFrames();
  event();
  EXPECT_THAT(TakeDiary(), ElementsAre("second", "late"));
}
