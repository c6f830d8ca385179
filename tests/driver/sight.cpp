#include "tests/driver/sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <ranges>

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/framework/animation/object_size.h"
#include "game/framework/animation/paralax_item.h"
#include "game/framework/buttons/buttons_controller.h"
#include "game/framework/camera/camera_controller.h"
#include "game/framework/hints/tutorial_controller.h"
#include "game/framework/levels/game_main_class.h"
#include "game/framework/touch/touch_controller.h"
#include "game/mall/map/camera.h"
#include "game/mall/map/location.h"
#include "game/mall/map/map.h"
#include "game/mall/map/shopper.h"
#include "game/mall/map/walker.h"
#include "game/mall/shopping/panel.h"
#include "game/mall/shopping/panel_item.h"
#include "service/views/kit/views_parent.h"
#include "service/views/kit/wubo_views.h"

namespace {

/// What lies over the game.
struct Cover {
  std::string name;
  Rect pixels;
  Ref<Node> node;
};

Rect OnScreen(const Camera& camera, const Rect& world) {
  const Vec2 a = camera.WorldToScreen(world.Min());
  const Vec2 b = camera.WorldToScreen(world.Max());
  return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

std::optional<Rect> BoundsOf(const std::vector<Ref<SpriteRenderer>>& sprites) {
  std::optional<Rect> all;
  for (const auto& sprite : sprites) {
    if (!sprite->IsActiveAndEnabled() || sprite->Size().x <= 0) continue;
    all = all ? all->Union(sprite->Bounds()) : sprite->Bounds();
  }
  return all;
}

std::vector<Cover> Covers(bool withBar) {
  std::vector<Cover> covers;
  for (const auto& buttons : World::FindAll<ButtonsController>()) {
    for (const auto& button : buttons->GetNode().GetComponentsInChildren<ButtonGeneral>()) {
      const auto touch = button->GetNode().GetComponent<TouchObject>();
      const auto bounds = touch && touch->IsTouchable() ? touch->GetTouchBounds() : std::nullopt;
      if (bounds) {
        covers.push_back({fmt::format("the {} button", NameOf(button->_buttonType)),
                          OnScreen(*touch->GetWatchCamera(), *bounds), &buttons->GetNode()});
      }
    }
  }
  // A panel with a card of its own.
  for (const auto& panel : World::FindAll<UIPanel>()) {
    auto& node = panel->GetNode();
    const auto card = node.GetComponent<ObjectSize>();
    const auto touch = node.GetComponentInChildren<TouchObject>();
    if (card && touch && node.IsActiveInHierarchy()) {
      covers.push_back({"the task panel", OnScreen(*touch->GetWatchCamera(), card->GetRect()), &node});
    }
  }
  using namespace Wubo::SDK::UI;
  if (withBar && ViewsParent::mi_this && WuboViews::mi_this) {
    const auto& views = ViewsParent::mi_this.As<Component>()->GetNode();
    for (const auto& collider : views.GetComponentsInChildren<Collider2D>()) {
      if (collider->IsActiveAndEnabled())
        covers.push_back(
            {"the parents' bar", OnScreen(WuboViews::mi_this->camera(), collider->Bounds()), {}});
    }
  }
  return covers;
}

bool IsPartOf(const Node& node, const std::vector<Cover>& covers) {
  return std::ranges::any_of(covers,
                             [&](const Cover& cover) { return cover.node && node.IsWithin(*cover.node); });
}

/// How long a thing has kept its place on the screen: what is coming or going, or passing by as the view
/// pans, does not lie hidden. Things are told apart by their nodes, for the places of a shelf share a path.
struct Stay {
  Rect pixels;
  std::int64_t since = 0;
  std::int64_t seen = 0;
};
WorldLocal<std::map<const Node*, Stay>> stays;

bool HasStayed(const Node& node, const Rect& pixels, std::int64_t frames = Time::kFramesPerSecond / 2) {
  // What bobs or breathes where it stands stays.
  const float kPixels = 0.03f * Screen::GameViewport().height;
  // A thing that was out of play in between, such as one taken from a pool again, has come anew.
  constexpr std::int64_t kMostUnseenFrames = Sight::kFramesApart;
  Stay& stay = (*stays)[&node];
  if (Distance(stay.pixels.Min(), pixels.Min()) > kPixels ||
      Distance(stay.pixels.Max(), pixels.Max()) > kPixels || Time::Frame() - stay.seen > kMostUnseenFrames) {
    stay = {pixels, Time::Frame()};
  }
  stay.seen = Time::Frame();
  return Time::Frame() - stay.since >= frames;
}

/// The walker's thought bubble while it shows: it goes along with the walker, so it hides what lies beside
/// the walker wherever the walker stands.
std::vector<Cover> Bubbles() {
  std::vector<Cover> bubbles;
  for (const auto& bubble : World::FindAll<Map_CharacterMound>()) {
    const auto touch = bubble->_touchObject;
    const auto bounds = touch && touch->IsTouchable() ? BoundsOf(touch->GetPictures()) : std::nullopt;
    if (bounds) {
      bubbles.push_back(
          {"the walker's thought bubble", OnScreen(*touch->GetWatchCamera(), *bounds), &bubble->GetNode()});
    }
  }
  return bubbles;
}

/// The end of a map's strip that its view has come to: -1 the left one, 1 the right one, and none while the
/// view can go either way.
std::optional<int> EndReached() {
  const auto camera = Map_Camera::instance;
  if (!camera || !camera->_border) return std::nullopt;
  const float x = CameraController::instance->TransformMain()->Position().x;
  const Vec2 ends = camera->_border->BorderCam();
  constexpr float kNear = 1e-3f;
  if (x <= ends.x + kNear) return -1;
  if (x >= ends.y - kNear) return 1;
  return std::nullopt;
}

/// On a map, which of the covers hide for good: all of them once the view has come to an end of the strip,
/// where it rests for as long as the child stays there, and none while it can go either way.
std::vector<Cover> AtTheEnds(const std::vector<Cover>& covers) {
  return EndReached() ? covers : std::vector<Cover>{};
}

/// How near the walker stands to a door that it has stopped at.
constexpr float kBeforeADoor = 0.6f;

/// The hand of the hint's finger, while it shows at least that clearly.
Ref<Node> ShownHand(float leastAlpha = 0.5f) {
  const auto hints = TutorialController::instance;
  const auto hand = hints && hints->IsPlay() ? hints->_finger->GetNode().Find("hand") : nullptr;
  const auto sprite = hand ? hand->GetComponent<SpriteRenderer>() : nullptr;
  return sprite && sprite->IsActiveAndEnabled() && sprite->color.a >= leastAlpha ? hand : nullptr;
}

/// Whether the view rests on that door, as it rests there: the walker stands before it, the hint's finger
/// points at it, or the view can go no further. Then the door must be seen whole, wherever it is.
bool IsLookedAt(Map_Location& location) {
  const auto map = GameMainClass::instance.As<Map_General>();
  if (EndReached() ||
      (map && std::abs(map->_character->Position().x - location.Position().x) <= kBeforeADoor))
    return true;
  // The finger's node is its tip, and a door's marker is where the finger points at it.
  constexpr float kOnIt = 0.25f;
  const auto marker = location.GetNode().Find("marker");
  return marker && ShownHand() &&
         Distance(Vec2(TutorialController::instance->_finger->GetNode().Position()),
                  Vec2(marker->Position())) < kOnIt;
}

/// Whether the view frames that door's front, which must then show whole, clear of Back and the panel: while
/// the walker stands before it, and where the view rests at an end with its badge in it. The walker's bubble
/// goes with the walker, above the front's corner, and leads elsewhere.
bool IsFramed(const Map_Location& location, const Camera& camera) {
  const auto map = GameMainClass::instance.As<Map_General>();
  if (map && map->_character &&
      std::abs(map->_character->Position().x - location.Position().x) <= kBeforeADoor)
    return true;
  const auto badge = location.GetNode().Find("badge");
  const auto drawn = badge ? BoundsOf(badge->GetComponentsInChildren<SpriteRenderer>()) : std::nullopt;
  return EndReached() && drawn && Screen::GameViewport().Overlaps(OnScreen(camera, *drawn));
}

/// The opaque pictures that show.
std::vector<Ref<SpriteRenderer>> Opaque() {
  auto sprites = World::FindAll<SpriteRenderer>();
  std::erase_if(sprites, [](const Ref<SpriteRenderer>& sprite) {
    return !sprite->IsActiveAndEnabled() || sprite->color.a < 0.5f;
  });
  return sprites;
}

/// Of those, the scenery drawn in front of those pictures and over their rectangle, such as a column that a
/// shelf goes on behind: neither the interface, nor a thing that can be touched, nor the hint's finger.
std::vector<Ref<SpriteRenderer>> SceneryInFront(const std::vector<Ref<SpriteRenderer>>& opaque,
                                                const std::vector<Ref<SpriteRenderer>>& pictures,
                                                const Rect& world, const std::vector<Cover>& covers) {
  if (pictures.empty()) return {};
  const auto depth = [](const Ref<SpriteRenderer>& sprite) { return sprite->Position().z; };
  const float nearest = std::ranges::min(pictures | std::views::transform(depth));
  const auto layer = pictures.front()->GetNode().Layer();
  std::vector<Ref<SpriteRenderer>> inFront;
  for (const auto& sprite : opaque) {
    const Node& node = sprite->GetNode();
    if (depth(sprite) < nearest && sprite->Bounds().Overlaps(world) && node.Layer() == layer &&
        !node.GetComponentInParent<TouchObject>() && !IsPartOf(node, covers) &&
        !node.GetComponentInParent<TutorialController>())
      inFront.push_back(sprite);
  }
  return inFront;
}

/// Points of the screen spread evenly over what a thing shows: the ink of its pictures, or all of its
/// rectangle if it has none, but for where scenery in front hides it. Scenery that meets the edge of the view
/// goes on beyond it.
std::vector<Vec2> Samples(const Camera& camera, const Rect& world,
                          const std::vector<Ref<SpriteRenderer>>& ink,
                          const std::vector<Ref<SpriteRenderer>>& scenery = {}) {
  constexpr int kSide = 20;
  const Rect view = Screen::GameViewport();
  const Rect within = Rect::Between(view.Min() + Vec2{1, 1}, view.Max() - Vec2{1, 1});
  std::vector<Vec2> samples;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const Vec2 point = world.At({(column + 0.5f) / kSide * 2 - 1, (row + 0.5f) / kSide * 2 - 1});
      const auto isOn = [](Vec2 at) {
        return [at](const Ref<SpriteRenderer>& sprite) { return sprite->InkDistance(at) <= 0; };
      };
      if (!ink.empty() && std::ranges::none_of(ink, isOn(point))) continue;
      const Vec2 pixel = camera.WorldToScreen(point);
      const Vec2 seenAt = within.Contains(pixel)
                              ? point
                              : camera.ScreenToWorld({std::clamp(pixel.x, within.Left(), within.Right()),
                                                      std::clamp(pixel.y, within.Bottom(), within.Top())});
      if (std::ranges::none_of(scenery, isOn(seenAt))) samples.push_back(pixel);
    }
  }
  return samples;
}

void Require(std::vector<std::string>& hidden, const Node& node, const Rect& pixels,
             const std::vector<Vec2>& samples, const std::vector<Cover>& covers, bool edgesCount,
             std::int64_t stayFrames = Time::kFramesPerSecond / 2) {
  const std::string what = node.Path();
  if (samples.empty() || !HasStayed(node, pixels, stayFrames)) return;
  const auto shareOf = [&](const auto& isHidden) {
    return static_cast<float>(std::ranges::count_if(samples, isHidden)) / static_cast<float>(samples.size());
  };
  const Rect view = Screen::GameViewport();
  // What lies wholly beyond the edge is not cut: the scripted children fail if they must reach it.
  const float outside = shareOf([&](Vec2 pixel) { return !view.Contains(pixel); });
  if (edgesCount && outside > Sight::kMostHidden && outside < 1) {
    hidden.push_back(fmt::format("{} lies {:.0f} % outside the view", what, 100 * outside));
  }
  for (const Cover& cover : covers) {
    if (cover.node && node.IsWithin(*cover.node)) continue;
    // A cover that has slid beyond the edge hides nothing there.
    const float under =
        shareOf([&](Vec2 pixel) { return cover.pixels.Contains(pixel) && view.Contains(pixel); });
    if (under > Sight::kMostHidden) {
      hidden.push_back(fmt::format("{} lies {:.0f} % under {}", what, 100 * under, cover.name));
    }
  }
}

/// Its pictures that have an outline.
std::vector<Ref<SpriteRenderer>> Outlined(std::vector<Ref<SpriteRenderer>> sprites) {
  std::erase_if(sprites, [](const Ref<SpriteRenderer>& sprite) {
    return !sprite->IsActiveAndEnabled() || !sprite->IsOutlined() || sprite->color.a < 0.5f;
  });
  return sprites;
}

/// The hint's finger is seen whole from the first frame that draws its hand to the last, coming, pressing,
/// going along and going away: a child follows it with its eyes, and copies what it sees it do.
void RequireTheFinger(std::vector<std::string>& hidden) {
  const auto hand = ShownHand(std::numeric_limits<float>::min());
  if (!hand) return;
  auto sprites = hand->GetComponentsInChildren<SpriteRenderer>();
  std::erase_if(sprites, [](const Ref<SpriteRenderer>& sprite) {
    return !sprite->IsActiveAndEnabled() || !sprite->IsOutlined() || sprite->color.a <= 0;
  });
  const auto world = BoundsOf(sprites);
  if (!world) return;
  const auto& cameras = *CameraController::instance;
  const Camera& camera = hand->Layer() == "UI" ? *cameras._cameraUI : *cameras._cameraMain;
  const auto samples = Samples(camera, *world, sprites);
  if (samples.empty()) return;
  const Rect view = Screen::GameViewport();
  const auto outside = std::ranges::count_if(samples, [&](Vec2 pixel) { return !view.Contains(pixel); });
  const float share = static_cast<float>(outside) / static_cast<float>(samples.size());
  if (share > Sight::kMostHidden) {
    const Rect pixels = OnScreen(camera, *world);
    hidden.push_back(fmt::format(
        "the hand of the hint \"{}\" lies {:.0f} % outside the view, in {:.0f}..{:.0f} x {:.0f}..{:.0f}",
        TutorialController::instance->SettingName(), 100 * share, pixels.Left(), pixels.Right(),
        pixels.Bottom(), pixels.Top()));
  }
}

/// Those parts of a door that show, such as its sign.
void RequireParts(std::vector<std::string>& hidden, const Map_Location& location, const Camera& camera,
                  std::initializer_list<const char*> parts, const std::vector<Cover>& covers,
                  bool edgesCount) {
  for (const char* part : parts) {
    const auto node = location.GetNode().Find(part);
    const auto pictures =
        node ? Outlined(node->GetComponentsInChildren<SpriteRenderer>()) : decltype(Outlined({})){};
    const auto world = BoundsOf(pictures);
    if (world) {
      Require(hidden, *node, OnScreen(camera, *world), Samples(camera, *world, pictures), covers, edgesCount);
    }
  }
}

/// The maps whose doors stand far enough apart that, while the walker waits at one, the signs and badges of
/// the doors beside it, where the child may send it next, keep clear of Back and the panel: the mall's, the
/// halls' and the park. The café is one room, looked at as a department is.
constexpr bool KeepsNeighboursInSight(LEVEL_TYPE level) {
  return level == LEVEL_TYPE::Map || level == LEVEL_TYPE::Map_Food || level == LEVEL_TYPE::Map_Cloth ||
         level == LEVEL_TYPE::Map_Toys || level == LEVEL_TYPE::Map_Attractions;
}

/// While the walker waits at a door of such a map, the signs and badges of the nearest door on either side.
void RequireTheNeighbours(std::vector<std::string>& hidden, const std::vector<Cover>& covers) {
  const auto map = GameMainClass::instance.As<Map_General>();
  if (!map || !map->_character || !KeepsNeighboursInSight(map->_levelCur)) return;
  const float walker = map->_character->Position().x;
  std::vector<Ref<Map_Location>> doors;
  for (const auto& location : World::FindAll<Map_Location>()) {
    const auto button =
        location->_button ? location->_button->GetNode().GetComponent<TouchObject>() : nullptr;
    if (button && button->IsTouchable()) doors.push_back(location);
  }
  std::ranges::sort(doors, {}, [](const Ref<Map_Location>& door) { return door->Position().x; });
  const auto at = std::ranges::find_if(doors, [&](const Ref<Map_Location>& door) {
    return std::abs(door->Position().x - walker) <= kBeforeADoor;
  });
  if (at == doors.end()) return;
  std::vector<Ref<Map_Location>> beside;
  if (at != doors.begin()) beside.push_back(*std::prev(at));
  if (std::next(at) != doors.end()) beside.push_back(*std::next(at));
  for (const auto& door : beside) {
    const Camera& camera = *door->_button->GetNode().GetComponent<TouchObject>()->GetWatchCamera();
    RequireParts(hidden, *door, camera, {"sign", "badge"}, covers, false);
  }
}

/// Whether the level's panel lists tasks and all are done: then nothing more is needed there.
bool IsAllDone() {
  const auto tasks = World::FindAll<UIPanel_ItemTask>();
  return !tasks.empty() && std::ranges::all_of(tasks, &UIPanel_ItemTask::IsTaskComplete);
}

}  // namespace

std::vector<std::string> Sight::Find() {
  std::vector<std::string> hidden;
  if (!GameMainClass::instance || !TouchController::instance || IsAllDone()) return hidden;
  const LEVEL_TYPE level = GameMainClass::instance->_levelCur;
  // A strip that the view pans along shows what lies beyond its edges and its covers soon enough. The café's
  // map is one room that the view rests on, as a department's is.
  const bool isMap = (level == LEVEL_TYPE::Map || IsHallMap(level)) && Map_Camera::instance;
  const bool edgesCount = !isMap;
  // The parents' bar is the menu's; elsewhere the service layer's views stop the game while they show.
  const auto all = Covers(level == LEVEL_TYPE::Menu);
  const auto fixed = isMap ? AtTheEnds(all) : all;
  auto covers = fixed;
  std::ranges::copy(Bubbles(), std::back_inserter(covers));
  const Rect view = Screen::GameViewport();
  auto everything = all;
  std::ranges::copy(Bubbles(), std::back_inserter(everything));
  std::optional<std::vector<Ref<SpriteRenderer>>> opaque;

  for (const auto& object : TouchController::instance->Objects()) {
    // What a finger carries is where the child wants it. A passer-by is the maps' life, not a thing to find,
    // and walks out from under a cover of its own accord.
    if (!object || !object->IsTouchable() || object->IsHeld() ||
        object->_touchObjectTag == TOUCH_OBJECT_TAG::levelcomplete || IsPartOf(object->GetNode(), fixed) ||
        object->GetNode().GetComponent<Map_CharacterBot>()) {
      continue;
    }
    const auto pictures = Outlined(object->GetPictures());
    const auto world = pictures.empty() ? object->GetTouchBounds() : BoundsOf(pictures);
    if (!world) continue;
    const Camera& camera = *object->GetWatchCamera();
    const Rect pixels = OnScreen(camera, *world);
    // A floor, a wall or a map to pan: not a thing to find.
    if (pictures.empty() && (pixels.width > view.width / 2 || pixels.height > view.height / 2)) continue;
    // A row that moves on for as long as the level lasts, such as a shelf of toys, carries what it holds past
    // Back and the panel: there it never comes to rest, and is looked at all the time, but for where it goes
    // on behind the room's scenery. Anything else that is hidden so keeps its place there, and comes and
    // goes.
    if (object->GetNode().GetComponentInParent<ParalaxItem>()) {
      if (!opaque) opaque = Opaque();
      const auto scenery = SceneryInFront(*opaque, pictures, *world, everything);
      Require(hidden, object->GetNode(), pixels, Samples(camera, *world, pictures, scenery), covers,
              edgesCount, 0);
    } else {
      Require(hidden, object->GetNode(), pixels, Samples(camera, *world, pictures), covers, edgesCount);
    }
  }

  for (const auto& location : World::FindAll<Map_Location>()) {
    const auto button =
        location->_button ? location->_button->GetNode().GetComponent<TouchObject>() : nullptr;
    if (!button) continue;
    // A door that cannot be gone through yet, such as the checkout before anything is bought, is one that the
    // child comes back to: where the view rests on it at an end, its front shows whole.
    if (!button->IsTouchable()) {
      const Camera& camera = *button->GetWatchCamera();
      if (isMap && EndReached() && view.Contains(camera.WorldToScreen(location->Position().XY())))
        RequireParts(hidden, *location, camera, {"front"}, all, true);
      continue;
    }
    const bool isLookedAt = IsLookedAt(*location);
    const Camera& camera = *button->GetWatchCamera();
    RequireParts(hidden, *location, camera, {"sign", "badge", "door"}, isLookedAt ? everything : covers,
                 isLookedAt || edgesCount);
    if (isMap && IsFramed(*location, camera)) RequireParts(hidden, *location, camera, {"front"}, all, true);
  }
  if (isMap) RequireTheNeighbours(hidden, all);
  return hidden;
}

std::vector<std::string> Sight::FindTheFinger() {
  std::vector<std::string> hidden;
  if (GameMainClass::instance && TouchController::instance) RequireTheFinger(hidden);
  return hidden;
}
