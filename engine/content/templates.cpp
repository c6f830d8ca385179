/*
 * Turns parsed YAML into trees of nodes and keeps them in one library for the whole process. The
 * functions in `Templates` come down to `Build`, which runs a fresh `TemplateReader` over a
 * description: `Apply`, `Use` and `ApplyToChildren` call each other to make the nodes and plan
 * their components, and only then are components created, filled and wired. Fields read in that
 * last phase may ask for further templates; `Noted` records these on the `building` stack as uses
 * of the template under construction. `LetGo` follows the recorded uses to decide which templates
 * stay.
 */
#include "engine/content/templates.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/content/files.h"
#include "engine/content/scope.h"
#include "engine/content/tree_builder.h"
#include "engine/core/text.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace {

// Counts `Use` calls inside one another within a single reader. The 33rd fails, whether the chain
// is a circle or merely that deep.
constexpr int kDeepestNesting = 32;

bool SaysRemove(const ContentValue& value) { return value.IsText() && value.text == "remove"; }

// The span points at `value` itself or into its items, so `value` must outlive it. Null gives a
// span of one, which fails later when its text is asked for.
std::span<const ContentValue> OneOrMany(const ContentValue& value) {
  return value.IsList() ? std::span(value.items) : std::span(&value, 1);
}

// Only two maps are merged, key by key; a list, text or null replaces the old value whole. {size:
// 2, tint: {r: 1}} with {tint: {g: 0}} over it gives {size: 2, tint: {r: 1, g: 0}}. A replaced
// value brings its own file, line and node along, so errors and paths refer to the place of the
// override.
void Merge(ContentValue& base, ContentValue over) {
  if (!base.IsMap() || !over.IsMap()) {
    base = std::move(over);
    return;
  }
  for (ContentValue& entry : over.items) {
    const auto old = std::ranges::find(base.items, entry.key, &ContentValue::key);
    if (old == base.items.end()) {
      base.items.push_back(std::move(entry));
    } else {
      Merge(*old, std::move(entry));
    }
  }
}

/// A component whose fields are still being gathered from the templates that describe its node.
struct PlannedComponent {
  // May change to a derived class while descriptions are gathered, see `Plan`.
  const ContentClass* kind = nullptr;
  std::string tag;
  // Null in a new plan, which the first `Merge` replaces with a map.
  ContentValue fields;
  /// The description that mentioned it last.
  const ContentValue* describedBy = nullptr;
};

/// Builds one template: first the nodes, with all nesting and overrides; then the components; then their
/// fields, once everything that a path could name exists.
class TemplateReader {
 public:
  // The root has no user to pass arguments, so a parameter without a default fails here.
  std::unique_ptr<Node> Build(const ContentValue& description, const std::string& name) {
    auto root = std::make_unique<Node>(name);
    ApplyWithParameters(description, *root, Scope(*root), {});

    // Pointers to the plans are good from here on, because no description is applied any more and
    // the vectors stay as they are.
    std::vector<std::pair<Component*, const PlannedComponent*>> made;
    root->ForEachNode([&](Node& node) {
      for (const PlannedComponent& plan : _plans[node.Id()]) {
        // Checked only now, because a later description may have turned an abstract class into a
        // concrete one derived from it.
        if (!plan.kind->create) plan.fields.Fail(fmt::format("{} is abstract", plan.kind->name));
        made.emplace_back(&TreeBuilder::AddComponent(node, *plan.kind), &plan);
      }
    });
    // A separate pass: a field of the first component may name the last one, which has to exist by
    // then.
    for (const auto& [component, plan] : made) ReadFields(*component, *plan);

    try {
      Lifecycle::Wire(*root);
    } catch (const std::exception& fault) {
      // Gives a wiring fault the file and line of the description.
      description.Fail(fault.what());
    }
    return root;
  }

 private:
  // "enabled" is taken before the class sees it, so it works for every component. The other fields
  // are read in the order in which they were first mentioned, since `Merge` leaves a key where it
  // stands.
  static void ReadFields(Component& component, const PlannedComponent& plan) {
    for (const ContentValue& entry : plan.fields.items) {
      if (entry.key == "enabled") {
        component.SetEnabled(entry.As<bool>());
      } else {
        plan.kind->ReadField(entry, &component);
      }
    }
  }

  // `use` is applied first, wherever it stands in the map, so that the description's own entries
  // override what the template set. The rest follows in the order of the file. A null description
  // is a bare node; text or a list fails in `Find`.
  void Apply(const ContentValue& written, Node& node, const Scope& scope) {
    const ContentValue& description = scope.Lookup(written);
    if (const auto* use = description.Find("use")) {
      const auto* with = description.Find("with");
      // Both are bound in the scope of the caller, because a template from another file starts
      // with a scope of its own and would not know these names.
      Use(scope.Bind(*use, node), with ? scope.Bind(*with, node) : ContentValue{}, node, scope);
    } else if (const auto* with = description.Find("with")) {
      with->Fail("\"with\" needs a \"use\" beside it");
    }
    for (const ContentValue& entry : description.Entries()) {
      if (entry.key == "children") {
        for (const ContentValue& child : scope.Lookup(entry).Entries()) ApplyToChildren(child, node, scope);
      } else if (std::isupper(static_cast<unsigned char>(entry.key[0])) || entry.key[0] == '$') {
        // `description` goes along so that `Plan` can tell a second mention in the same map from
        // an override by another description.
        Plan(scope.Bind(entry, node), node, description);
      } else {
        SetProperty(entry, node, scope);
      }
    }
  }

  static void SetProperty(const ContentValue& entry, Node& node, const Scope& scope) {
    // Bound only on demand: the keys that are read elsewhere pass through here without being
    // evaluated.
    const auto value = [&] { return scope.Bind(entry, node); };
    // Accepted without effect here, as other methods of the reader handle them; any further
    // unknown key is an error.
    constexpr std::string_view kReadElsewhere[] = {"use",    "with", "params", "define",
                                                   "repeat", "each", "step"};
    if (entry.key == "at") {
      // Starts from the present position, so a coordinate that `ReadContent` does not write keeps
      // the value that a used template gave it.
      Vec3 position = node.LocalPosition();
      ReadContent(value(), position);
      node.SetLocalPosition(position);
    } else if (entry.key == "z") {
      node.SetLocalZ(value().As<float>());
    } else if (entry.key == "angle") {
      node.SetLocalAngle(value().As<float>());
    } else if (entry.key == "scale") {
      node.SetLocalScale(value().As<Vec2>());
    } else if (entry.key == "active") {
      node.SetActive(value().As<bool>());
    } else if (entry.key == "layer") {
      node.SetLayer(value().Text());
    } else if (std::ranges::count(kReadElsewhere, entry.key) == 0) {
      entry.Fail(fmt::format("a node has no \"{}\"; nodes go under \"children\"", entry.key));
    }
  }

  // Applies one or several templates to the same node, in order, so a later one overrides an
  // earlier one. A name is looked up under "define" in the file where it was written, and only
  // then as a file.
  void Use(const ContentValue& names, const ContentValue& arguments, Node& node, const Scope& scope) {
    // A throw leaves the count raised, which does no harm because the reader is discarded with the
    // failed build.
    if (++_nesting > kDeepestNesting) names.Fail("this template uses itself");
    std::vector<const ContentValue*> parameterLists;
    for (const ContentValue& name : OneOrMany(names)) {
      const auto* definitions = Content::Document(*name.file).Find("define");
      const auto* defined = definitions ? definitions->Find(name.Text()) : nullptr;
      const auto& used =
          defined ? *defined : Content::Document(name.ResolveFile(name.Text()) + ".yaml", &name);
      // A template from "define" sees the `$` names around its use; one from a file sees only its
      // parameters, and its root is this node.
      ApplyWithParameters(used, node, defined ? scope : Scope(node), arguments, &name);
      if (const auto* parameters = used.Find("params")) parameterLists.push_back(parameters);
    }
    // Checked against all the templates together, since they share one "with": for `use: [frame,
    // label]` the argument `title` is fine if only `label` lists it.
    for (const ContentValue& argument : arguments.Entries()) {
      if (std::ranges::none_of(parameterLists, [&](const auto* list) { return list->Find(argument.key); })) {
        argument.Fail(fmt::format("the template has no parameter \"{}\"", argument.key));
      }
    }
    --_nesting;
  }

  void ApplyWithParameters(const ContentValue& description, Node& node, Scope scope,
                           const ContentValue& arguments, const ContentValue* user = nullptr) {
    // `scope` is a copy, so the parameters set here do not leak to the caller.
    if (const auto* parameters = description.Find("params")) {
      for (const ContentValue& parameter : parameters->Entries()) {
        // An argument written without a value still counts as given, and passes null.
        const auto* given = arguments.Find(parameter.key);
        if (!given && parameter.IsNull()) {
          (user ? *user : parameter).Fail(fmt::format("the parameter \"{}\" needs a value", parameter.key));
        }
        // Set one by one, so a default may use the parameters before it: with {w: 2, h: $w} and
        // the argument w: 5, h is 5 too. Arguments were already bound by the caller and are not
        // bound again.
        scope.Set(parameter.key, given ? *given : scope.Bind(parameter, node));
      }
    }
    Apply(description, node, scope);
  }

  /// One entry of "children", which may stand for several.
  void ApplyToChildren(const ContentValue& entry, Node& parent, const Scope& scope) {
    // The name comes from `entry`, the content from `description`; they differ when the child was
    // written as a lone `$name`.
    const ContentValue& description = scope.Lookup(entry);
    // Takes away a node that exists already, as from a used template; if there is none, this
    // fails.
    if (SaysRemove(description))
      return TreeBuilder::Remove(Existing(entry, scope.Substitute(entry.key), parent));

    const auto* repeat = description.Find("repeat");
    const auto* each = description.Find("each");
    if (!repeat && !each) return Apply(description, Child(entry, scope.Substitute(entry.key), parent), scope);

    // "each" wins over "repeat" when both are there. A count of zero or less makes no child.
    const int count =
        each ? static_cast<int>(scope.Lookup(*each).List().size()) : scope.Bind(*repeat, parent).As<int>();
    // Gives each turn a name of its own: `star` with repeat: 3 makes star0, star1 and star2. With
    // equal names the second turn would find the first one's node and be applied on top of it.
    const std::string name = entry.key.find('$') == std::string::npos ? entry.key + "$i" : entry.key;
    for (int i = 0; i < count; ++i) {
      // The name is needed before the child exists, so this scope is bound to the parent. The next
      // line makes the scope again, for paths that start at the child.
      Node& child = Child(entry, Turn(description, i, parent, scope).Substitute(name), parent);
      Apply(description, child, Turn(description, i, child, scope));
      if (const auto* step = description.Find("step")) {
        // Added after "at" was applied: at: [1, 0] with step: [2, 0] puts three turns at x = 1, 3
        // and 5. The step is bound in the outer scope and does not see this turn's names.
        child.SetLocalPosition(child.LocalPosition() +
                               scope.Bind(*step, child).As<Vec3>() * static_cast<float>(i));
      }
    }
  }

  /// The scope of one turn of a repeat.
  static Scope Turn(const ContentValue& description, int index, Node& node, const Scope& outer) {
    // Text, like any scalar from a file, so that it can be substituted and converted in the same
    // way. File and line serve error messages.
    const auto number = [&](int value) {
      return ContentValue{.kind = ContentValue::Kind::Text,
                          .text = std::to_string(value),
                          .file = description.file,
                          .line = description.line};
    };
    Scope scope = outer;
    scope.Set("i", number(index));
    scope.Set("n", number(index + 1));
    if (const auto* each = description.Find("each")) {
      // A copy, because the bound list is a temporary that is gone after this line. `index` is
      // within it, as the count was taken from the same list.
      const ContentValue item = outer.Bind(*each, node).items[index];
      scope.Set("it", item);
      if (item.IsMap()) {
        // Lets {x: 4, label: Exit} be used as `$x` and `$label` as well as through `$it`. These
        // are set last, so a key named `i`, `n` or `it` hides the turn's own.
        for (const ContentValue& named : item.items) scope.Set(named.key, named);
      }
    }
    return scope;
  }

  static Node& Existing(const ContentValue& entry, const std::string& path, Node& parent) {
    const auto found = parent.Find(path);
    if (!found) entry.Fail(fmt::format("there is no node \"{}\" in {}", path, parent.Path()));
    return *found;
  }

  // Finds a node to override or makes a new one. A name with a slash, such as lamp/bulb, is a path
  // to a node that must exist; it never creates any.
  static Node& Child(const ContentValue& entry, const std::string& name, Node& parent) {
    if (parent.Find(name) || name.find('/') != std::string::npos) return Existing(entry, name, parent);
    return TreeBuilder::AddChild(parent, std::make_unique<Node>(name));
  }

  // Adds a mention of a component to the plans of its node, or removes one. Nothing is created
  // yet, so that all descriptions can have their say first.
  void Plan(ContentValue entry, Node& node, const ContentValue& description) {
    // `Sprite#shadow` is the class Sprite with the tag "shadow"; without a # the tag is empty.
    // Tags keep several components of one class on a node apart.
    const auto nameAndTag = Split(entry.key, "#");
    const std::string tag(nameAndTag.size() > 1 ? nameAndTag[1] : "");
    const ContentClass* kind = ContentClass::FindComponent(nameAndTag[0]);
    if (!kind) entry.Fail(fmt::format("unknown component {}", nameAndTag[0]));

    auto& plans = _plans[node.Id()];
    auto plan =
        std::ranges::find_if(plans, [&](const auto& old) { return old.kind == kind && old.tag == tag; });
    if (plan == plans.end()) {
      // No exact match, so a base or derived class with the same tag will do, if another
      // description mentioned it last. Thus an override may refine a template's component, while a
      // single map can still list a class and its base as two components.
      plan = std::ranges::find_if(plans, [&](const auto& old) {
        const bool related = kind->IsOrDerivesFrom(*old.kind) || old.kind->IsOrDerivesFrom(*kind);
        return related && old.tag == tag && old.describedBy != &description;
      });
    }
    if (SaysRemove(entry)) {
      if (plan == plans.end()) entry.Fail(fmt::format("there is no {} to remove", entry.key));
      // Its fields go too: a later mention starts from nothing.
      plans.erase(plan);
      return;
    }
    // The insertion invalidates the old iterator, hence the assignment.
    if (plan == plans.end()) plan = plans.insert(plan, {kind, tag});
    // Moves only towards the derived class. If a template plans a Shape and its user writes a
    // Circle derived from it, the plan becomes a Circle with the Shape's fields; the other way
    // round it stays a Circle.
    if (kind->IsOrDerivesFrom(*plan->kind)) plan->kind = kind;
    plan->describedBy = &description;
    // A short form is read by the class that was written, even if the plan holds a derived one.
    Merge(plan->fields, AsFields(std::move(entry), *kind));
  }

  /// A component's value as a map of fields, whatever short form it was written in.
  static ContentValue AsFields(ContentValue value, const ContentClass& kind) {
    // A map is taken as it is and null means no fields. Anything else, a list included, becomes
    // the value of the class's first field, so its key changes from the component's name to that
    // field's.
    if (value.IsMap()) return value;
    ContentValue fields{.kind = ContentValue::Kind::Map, .file = value.file, .line = value.line};
    if (value.IsNull()) return fields;
    if (!kind.FirstField()) value.Fail(fmt::format("{} has no fields", kind.name));
    value.key = kind.FirstField()->name;
    fields.items.push_back(std::move(value));
    return fields;
  }

  // `Build` keeps pointers into these vectors while it adds empty ones for nodes without
  // components; a std::map leaves them valid.
  std::map<ObjectId, std::vector<PlannedComponent>> _plans;
  int _nesting = 0;
};

struct Library {
  struct Entry {
    // The sole owner; `byName` and `uses` merely refer to it.
    std::unique_ptr<Node> root;
    /// The templates that its fields name, to which its copies refer.
    std::vector<const Node*> uses;
    /// Asked for by the program itself, not only named by other templates: kept unless let go.
    bool isHeld = false;
  };
  std::map<const Node*, Entry> templates;
  std::map<std::string, Ref<Node>> byName;
  /// For each template being built, innermost last, the templates that it has named so far.
  std::vector<std::vector<const Node*>> building;
};

Library& TheLibrary() {
  // Never destroyed: components may rely on parts of the engine that go before any other static would.
  static auto& library = *new Library;
  return library;
}

// An entry with an empty Ref makes the name count as not there, unlike having no entry, which
// leads to the file.
WorldLocal<std::map<std::string, Ref<Node>>> replacements;

/// A template that was asked for: used by the template being built, if any, else held by the program.
Ref<Node> Noted(Ref<Node> found) {
  Library& library = TheLibrary();
  if (!found) return found;
  if (!library.building.empty()) {
    // The same template may be recorded repeatedly; `LetGo` visits it once.
    library.building.back().push_back(found.Get());
  } else if (const auto entry = library.templates.find(found.Get()); entry != library.templates.end()) {
    entry->second.isHeld = true;
  }
  return found;
}

// Builds may nest, when a field names another template, so each has its own entry on the stack.
// The library receives the template only once it is complete.
Ref<Node> Build(const ContentValue& description, const std::string& fileName) {
  Library& library = TheLibrary();
  library.building.emplace_back();
  std::unique_ptr<Node> built;
  try {
    // The root is named after the file, without folder or extension: props/balloon gives
    // "balloon".
    built = TemplateReader().Build(description, std::filesystem::path(fileName).stem());
  } catch (...) {
    // If the entry stayed, later requests would be noted as uses of the failed build, and `LetGo`
    // would refuse from then on.
    library.building.pop_back();
    throw;
  }
  Node* root = built.get();
  // The uses are moved out before the entry is popped.
  library.templates.emplace(root, Library::Entry{std::move(built), std::move(library.building.back())});
  library.building.pop_back();
  return root;
}

Ref<Node> LoadFile(const std::string& name, const ContentValue* askedBy) {
  // This reference survives nested loads, since a std::map does not move its entries. If the build
  // throws, the Ref stays empty and the next request tries again.
  Ref<Node>& known = TheLibrary().byName[name];
  if (!known) known = Build(Content::Document(name + ".yaml", askedBy), name);
  return known;
}

}  // namespace

namespace Templates {

Ref<Node> Load(const std::string& name) {
  // Replacements come before files, so a replaced name is never read from its file here.
  const auto replaced = replacements->find(name);
  if (replaced == replacements->end()) return Noted(LoadFile(name, nullptr));
  if (!replaced->second) throw ContentError(name + ": there is no such template");
  return Noted(replaced->second);
}

void Replace(const std::string& name, Ref<Node> other) { (*replacements)[name] = other; }

Ref<Node> FromValue(const ContentValue& description) {
  const auto* use = description.Find("use");
  // Without a single `use` to name it after, the root takes the key under which the description
  // stands.
  if (!use || !use->IsText()) return Noted(Build(description, description.key));
  const std::string name = use->ResolveFile(use->text);
  // With nothing but a `use` of a file, the template is shared with all who load that file. One
  // more key, such as scale: 2, makes a separate template, as does a name that has no file.
  const bool isPlainFile = description.items.size() == 1 && Content::Exists(name + ".yaml");
  return Noted(isPlainFile ? LoadFile(name, use) : Build(description, name));
}

Ref<Node> FromText(const std::string& yaml, const std::string& fileName) {
  // Has to come first: `Use` asks for the document by its file name again when it looks for
  // "define".
  Content::Provide(fileName, yaml);
  return Noted(Build(Content::Document(fileName), fileName));
}

void LetGo(const Ref<Node>& unused, std::span<const Ref<Node>> inUse) {
  Library& library = TheLibrary();
  // The uses of an unfinished template are not in the library yet, so the sweep below could
  // destroy them.
  if (!library.building.empty()) throw std::logic_error("a template cannot be let go while one is built");
  if (const auto entry = library.templates.find(unused.Get()); entry != library.templates.end())
    entry->second.isHeld = false;
  std::set<const Node*> kept;
  std::vector<const Node*> toVisit;
  for (const auto& [root, entry] : library.templates) {
    if (entry.isHeld) toVisit.push_back(root);
  }
  for (const Ref<Node>& used : inUse) {
    if (used) toVisit.push_back(used.Get());
  }
  while (!toVisit.empty()) {
    const Node* root = toVisit.back();
    toVisit.pop_back();
    // Passes over what was visited before, which also ends circles of templates that name each
    // other.
    if (!kept.insert(root).second) continue;
    // A root that the library does not own has no recorded uses to follow.
    if (const auto entry = library.templates.find(root); entry != library.templates.end())
      std::ranges::copy(entry->second.uses, std::back_inserter(toVisit));
  }
  std::erase_if(library.templates, [&](const auto& entry) { return !kept.contains(entry.first); });
  // Comes after the templates are destroyed, which is what empties their Refs. Names whose build
  // failed go as well.
  std::erase_if(library.byName, [](const auto& entry) { return !entry.second; });
}

}  // namespace Templates
