/*
 * Builds node trees from YAML texts and checks the result: overrides, repeats, references, copies,
 * release and faults. Tin, PaintedTin and Label exist only to carry one field of each kind that a
 * template can fill, from numbers and enums to references, lists and records. Content::Provide
 * stands in for files on disk, and Spawn or Templates::Load turns the text into nodes whose fields
 * are then compared.
 */
#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "tests/support/world.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The numbers start above zero and leave a gap, so a value cannot be confused with its place in
// the list.
NAMED_ENUM(Flavour, plain = 3, sweet, salty = 10);

struct Label {
  std::string text;
  Ref<Node> on;
};

class Tin : public Component {
 public:
  int Size() const { return _size; }

 private:
  int _size = 1;

 public:
  Flavour _flavour = Flavour::plain;
  Ref<Node> _lid;
  Ref<Tin> _spare;
  std::vector<Ref<Node>> _parts;
  std::vector<Label> _labels;
};

class PaintedTin : public Tin {
 public:
  Color _paint;
};

// Turns nodes into names, so that a failed comparison shows which nodes were found and in what
// order.
std::vector<std::string> Names(const std::vector<Ref<Node>>& nodes) {
  std::vector<std::string> names;
  for (const auto& node : nodes) names.push_back(node->Name());
  return names;
}

}  // namespace

// The order of the fields counts, since a record may be written as a list: [top, lid] sets text to
// top and on to lid.
REGISTER_RECORD(Label, text, on);
// A single value instead of a map goes to the first field listed: `Tin: $size` sets _size.
REGISTER_COMPONENT(Tin, Component, _size, _flavour, _lid, _spare, _parts, _labels);
REGISTER_COMPONENT(PaintedTin, Tin, _paint);

// The special tin states only what differs. PaintedTin takes the place of Tin and keeps its size
// of 2, `at: [5, 6]` keeps the z of 3, and the knob gains an angle but keeps its scale. Paths
// given as parameters start from the node that uses the template, so ../cover is the shelf's
// cover.
TEST(Templates, AUsedTemplateIsOverriddenAtAnyDepth) {
  Content::Provide("shelf/tin.yaml", R"(
    params: {flavour: plain, lid: lid}
    Tin: {_size: 2, _flavour: $flavour, _lid: $lid}
    children:
      lid: {at: [1, 2, 3], children: {knob: {scale: 2}}}
      sticker: {})");
  const auto shelf = Spawn(R"(
    children:
      cover: {}
      usual: {use: shelf/tin}
      special:
        use: shelf/tin
        with: {flavour: sweet, lid: ../cover}
        PaintedTin: "#ff000080"
        children: {lid: {at: [5, 6]}, lid/knob: {angle: -90}, sticker: remove})");

  EXPECT_EQ(shelf->Find("usual")->GetComponent<Tin>()->_lid, shelf->Find("usual/lid"));
  const auto special = shelf->Find("special");
  ASSERT_EQ(special->Components().size(), 1u);
  const auto tin = special->GetComponent<PaintedTin>();
  EXPECT_EQ(tin->Size(), 2);
  EXPECT_EQ(tin->_flavour, Flavour::sweet);
  EXPECT_EQ(tin->_lid, shelf->Find("cover"));
  EXPECT_EQ(tin->_paint, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(special->Find("lid")->LocalPosition(), Vec3(5, 6, 3));
  EXPECT_EQ(special->Find("lid/knob")->LocalAngle(), 270);
  EXPECT_THAT(special->Find("lid/knob")->LocalScale(), IsAt(2, 2));
  EXPECT_FALSE(special->Find("sticker"));
}

TEST(Templates, RepeatsMakeRowsThatPatternsFind) {
  const auto shelf = Spawn(R"(
    define: {sized: {params: {size: ~}, Tin: $size}}
    Tin: {_parts: ["slot*", "row/**"]}
    children:
      slot: {repeat: 3, at: [1, 0], step: [0.5, 0], use: sized, with: {size: $n}}
      row:
        children:
          $(name)_tin: {each: [{name: red, place: [0, 1]}, {name: blue, place: [0, 2]}], at: $place})");

  // Nodes come in the order of the patterns, then in tree order within each. The double star
  // reaches the children of row, whose names are filled in from the `each` entries.
  EXPECT_THAT(Names(shelf->GetComponent<Tin>()->_parts),
              ElementsAre("slot0", "slot1", "slot2", "red_tin", "blue_tin"));
  // Names count from 0 and each copy moves on by the step: 1 + 2 * 0.5 is 2.
  EXPECT_THAT(shelf->Find("slot2")->Position(), IsAt(2, 0));
  EXPECT_EQ(shelf->Find("slot2")->GetComponent<Tin>()->Size(), 3);
  EXPECT_THAT(shelf->Find("row/blue_tin")->Position(), IsAt(0, 2));
}

TEST(Templates, ACopyRemapsReferencesInsideItAndKeepsThoseThatPointOut) {
  Content::Provide("spare.yaml", "Tin: 7");
  const auto shelf = Spawn(R"(
    children:
      wall: {}
      tin:
        Tin: {_lid: lid, _spare: {use: spare}, _labels: [[top, lid], {text: back, on: /wall}]}
        children: {lid: {}})");

  const auto copy = Instantiate(shelf->GetComponentInChildren<Tin>());

  // The lid lies inside the copied tin, so the copy must point to its own. The wall lies outside
  // and stays shared.
  EXPECT_EQ(copy->_lid, copy->GetNode().Find("lid"));
  EXPECT_EQ(copy->_labels.at(0).on, copy->_lid);
  EXPECT_EQ(copy->_labels.at(1).on, shelf->Find("wall"));
  // A reference made with `use` points to the loaded template itself, not to a new node, and the
  // template is not active in the scene.
  EXPECT_EQ(copy->_spare, Templates::Load("spare")->GetComponent<Tin>());
  EXPECT_FALSE(copy->_spare->GetNode().IsActiveInHierarchy());
}

TEST(Templates, StayAsTheyWereBuiltWhenTheirFilesAreLetGo) {
  Content::Provide("kept/tin.yaml", "Tin: {_size: 4}");
  const Ref<Node> tin = Templates::Load("kept/tin");
  // A weak pointer, because a strong one would itself keep the parsed file alive.
  const std::weak_ptr<const std::string> parsed = Content::Document("kept/tin.yaml").file;

  Content::LetGoOfDocuments();
  EXPECT_TRUE(parsed.expired());
  // Only the parsed text was dropped; the built template is still the same node and can be spawned
  // without reading the file.
  EXPECT_EQ(Templates::Load("kept/tin"), tin);
  EXPECT_EQ(Spawn("use: kept/tin")->GetComponent<Tin>()->Size(), 4);
  EXPECT_EQ(Content::Document("kept/tin.yaml").Find("Tin")->Find("_size")->text, "4") << "parsed again";
}

TEST(Templates, ALevelLetGoTakesWhatOnlyItUsedAndIsBuiltAnewWhenAskedFor) {
  Content::Provide("let/spare.yaml", "Tin: {_size: 3}");
  Content::Provide("let/shared.yaml", "Tin: {_size: 5}");
  Content::Provide("let/held.yaml", "Tin: {_size: 7}");
  Content::Provide("let/first.yaml",
                   "Tin: {_spare: {use: let/spare}, _parts: [{use: let/shared}, {use: let/held}, "
                   "{use: let/spare, scale: 2}]}");
  Content::Provide("let/second.yaml", "Tin: {_parts: [{use: let/shared}]}");
  const Ref<Node> first = Templates::Load("let/first");
  const Ref<Node> second = Templates::Load("let/second");
  // Loading held directly, and not only through first, is what keeps it alive below, although no
  // template still in use refers to it.
  const Ref<Node> held = Templates::Load("let/held");
  const Ref<Tin> spare = first->GetComponent<Tin>()->_spare;
  // Copied out beforehand, since first and its fields are gone after LetGo. A reference to a
  // destroyed node then tests false.
  const std::vector<Ref<Node>> parts = first->GetComponent<Tin>()->_parts;

  // The second argument lists the templates still in use, and what they refer to must survive.
  Templates::LetGo(first, std::array{second});
  EXPECT_FALSE(first);
  EXPECT_FALSE(spare) << "used by the let go one alone";
  EXPECT_FALSE(parts.at(2)) << "built for it alone";
  EXPECT_EQ(parts.at(0), second->GetComponent<Tin>()->_parts.at(0)) << "used by one in use";
  EXPECT_TRUE(parts.at(1)) << "held by the program";
  EXPECT_EQ(Templates::Load("let/held"), held);

  const Ref<Node> again = Templates::Load("let/first");
  ASSERT_TRUE(again);
  EXPECT_NE(again, first);
  EXPECT_EQ(again->GetComponent<Tin>()->_spare->Size(), 3);
  // Built anew, first takes up the shared part that second kept alive and does not build another.
  EXPECT_EQ(again->GetComponent<Tin>()->_parts.at(0), parts.at(0));

  Templates::LetGo(second, std::array{again});
  EXPECT_FALSE(second);
  EXPECT_TRUE(parts.at(0)) << "used by the one in use, though held no longer";
  // With nothing left in use, shared loses its last user and goes. Held stays, as the program
  // asked for it by itself.
  Templates::LetGo(again, {});
  EXPECT_FALSE(parts.at(0));
  EXPECT_TRUE(held);
}

TEST(Templates, FaultsNameTheirFileAndLine) {
  // A parameter of `~` has no default, so using the template without a value is a fault.
  Content::Provide("needy.yaml", "params: {size: ~}");
  const std::pair<const char*, const char*> kFaults[] = {
      {"Tinn: {}", "unknown component Tinn"},
      {"Tin: {_sise: 1}", "no field \"_sise\""},
      {"Tin: {_size: big}", "whole number"},
      {"Tin: {_flavour: sour}", "none of plain sweet salty"},
      {"Tin: {_lid: lost}", "no node \"lost\""},
      {"{Tin: {_spare: lid}, children: {lid: {}}}", "has no"},
      {"lid: {}", "nodes go under"},
      {"at: [1]", "2 or 3 numbers"},
      {"use: lost", "no file lost.yaml"},
      {"use: inline", "uses itself"},
      {"use: needy", "needs a value"},
      {"{use: needy, with: {size: 1, sise: 1}}", "no parameter \"sise\""},
      {"{z: 1, z: 2}", "twice"},
      {"at: [1, }", ""},
  };
  for (const auto& [yaml, complaint] : kFaults) {
    const auto load = [&] { Templates::FromText(std::string("# A tin.\n") + yaml); };
    EXPECT_THAT(load, ThrowsMessage<ContentError>(AllOf(HasSubstr("inline.yaml:2: "), HasSubstr(complaint))))
        << yaml;
  }
}
