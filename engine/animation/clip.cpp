/*
 * Turns the written form of clips into tracks of keys, and evaluates those tracks. ReadContent
 * takes the sources in order and hands each entry to ReadClip, which first copies in the tracks of
 * earlier clips and then adds its own through ReadTracks, KeysOf and CurveThrough. Sets read
 * purely from files are shared among animators for as long as one of them holds the set. At play
 * time ClipTrack::Apply lays one track over the value beneath it, so the order of tracks decides
 * the outcome.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/content/files.h"
#include "engine/content/read.h"

namespace {

using Channel = ClipTrack::Channel;
using Values = std::vector<ClipTrack::Value>;

/// A property as clips spell it, which may stand for several channels.
struct Property {
  // The order must match that of the values from read, as ReadTracks pairs them by index.
  std::vector<Channel> channels;
  /// One value for each channel.
  Values (*read)(const ContentValue&);
  // Whether values are numbers to blend. The others jump, get no curve and are never relative.
  bool glides = true;
};

template <class T>
Values ReadOne(const ContentValue& value) {
  return {value.As<T>()};
}

Values ReadPair(const ContentValue& value) {
  const auto pair = value.As<Vec2>();
  return {pair.x, pair.y};
}

Values ReadColor(const ContentValue& value) {
  const auto color = value.As<Color>();
  return {color.r, color.g, color.b, color.a};
}

const Property& PropertyOf(const ContentValue& entry) {
  static const std::map<std::string, Property> kProperties = {
      {"at", {{Channel::X, Channel::Y}, ReadPair}},
      {"x", {{Channel::X}, ReadOne<float>}},
      {"y", {{Channel::Y}, ReadOne<float>}},
      {"z", {{Channel::Z}, ReadOne<float>}},
      {"angle", {{Channel::Angle}, ReadOne<float>}},
      {"scale", {{Channel::ScaleX, Channel::ScaleY}, ReadPair}},
      {"color", {{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha}, ReadColor}},
      {"alpha", {{Channel::Alpha}, ReadOne<float>}},
      {"active", {{Channel::Active}, ReadOne<bool>, false}},
      {"sprite", {{Channel::Sprite}, ReadOne<Sprite>, false}},
      {"show", {{Channel::Show}, ReadOne<std::string>, false}},
  };
  const auto found = kProperties.find(entry.key);
  if (found == kProperties.end()) entry.Fail("a clip cannot move \"" + entry.key + "\"");
  return found->second;
}

/// Text that errors trace to the place of `beside`.
ContentValue TextAt(const ContentValue& beside, std::string text) {
  return {
      .kind = ContentValue::Kind::Text, .text = std::move(text), .file = beside.file, .line = beside.line};
}

/// A key frame before its value is read.
struct WrittenKey {
  float time = 0;
  std::optional<EaseType> ease;
  // Points into the content being read, which has to outlive the key.
  const ContentValue* value = nullptr;
};

/// From a map of "time" or "time ease" to values.
std::vector<WrittenKey> TimedKeys(const ContentValue& map, float length) {
  std::vector<WrittenKey> keys;
  for (const ContentValue& entry : map.Entries()) {
    // "0.5" has only a time, while in "0.5 name" the part after the first space names the ease
    // into this key.
    const auto gap = entry.key.find(' ');
    WrittenKey key{.time = TextAt(entry, entry.key.substr(0, gap)).As<float>(), .value = &entry};
    if (gap != std::string::npos) key.ease = TextAt(entry, entry.key.substr(gap + 1)).As<EaseType>();
    if (key.time < 0 || key.time > length) entry.Fail("the time " + entry.key + " lies outside the clip");
    // Times must rise strictly, since Apply finds its keys by binary search.
    if (!keys.empty() && key.time <= keys.back().time)
      entry.Fail("the time " + entry.key + " is out of order");
    keys.push_back(key);
  }
  return keys;
}

std::vector<WrittenKey> KeysOf(const ContentValue& entry, const Property& property, float length) {
  if (entry.IsMap()) return TimedKeys(entry, length);
  // A list of plain values under "at" is a single position, as in [1, 2]; [[1, 2], [3, 4]] is two
  // keys.
  const bool isOnePlace = entry.key == "at" && !entry.items.empty() && entry.items.front().IsText();
  if (!entry.IsList() || isOnePlace) return {{.value = &entry}};

  // A glide ends on its last value; of values that jump, the last too must be seen for a while.
  const float steps = std::max(static_cast<float>(entry.items.size()) - (property.glides ? 1 : 0), 1.0f);
  std::vector<WrittenKey> keys;
  for (const ContentValue& item : entry.items) {
    // In a clip of length 2, three gliding values fall on 0, 1 and 2, and three jumping ones on 0,
    // 0.67 and 1.33. The lower bound of 1 on steps keeps a glide with one value from dividing by
    // zero.
    keys.push_back({.time = length * (static_cast<float>(keys.size()) / steps), .value = &item});
  }
  return keys;
}

/// A loop that ends where it began keeps its speed across the seam.
Curve CurveThrough(const std::vector<ClipTrack::Key>& keys, float period) {
  std::vector<Curve::Key> points;
  for (const auto& key : keys) points.push_back({key.time, std::get<float>(key.value)});
  // The span equals a period above 0 only if there are two keys or more, so points[1] and the last
  // but one exist below.
  const bool closes = period > 0 && points.back().time - points.front().time == period &&
                      points.front().value == points.back().value;
  if (closes) {
    const Curve::Key second = points[1];
    const Curve::Key lastButOne = points[points.size() - 2];
    // The neighbours from across the seam are repeated outside the loop: with period 2 and keys at
    // 0, 0.5 and 2, points are added at -1.5 and 2.5.
    points.insert(points.begin(), {lastButOne.time - period, lastButOne.value});
    points.push_back({second.time + period, second.value});
  }
  return Curve(std::move(points));
}

void ReadTracks(const ContentValue& node, bool isRelative, Clip& clip) {
  const ContentValue* ease = node.Find("ease");
  const auto usualEase = ease ? std::optional(ease->As<EaseType>()) : std::nullopt;
  for (const ContentValue& entry : node.Entries()) {
    // The node's own "ease" is no property but the default for keys that name none.
    if (&entry == ease) continue;
    const Property& property = PropertyOf(entry);
    const auto keys = KeysOf(entry, property, clip.length);
    // Apply and CurveThrough both take at least one key for granted.
    if (keys.empty()) entry.Fail("expected at least one key");
    if (keys.size() > 1 && clip.length == 0) entry.Fail("a clip that moves needs a length");

    // Each channel becomes a track of its own, so that another clip can move, say, only the alpha
    // of a colour.
    for (std::size_t part = 0; part < property.channels.size(); ++part) {
      ClipTrack track{.target = node.key,
                      .channel = property.channels[part],
                      .isRelative = isRelative && property.glides,
                      .period = clip.loops ? clip.length : 0,
                      .origin = TextAt(node, node.key)};
      for (const WrittenKey& key : keys) {
        track.keys.push_back({key.time, property.read(*key.value)[part], key.ease ? key.ease : usualEase});
      }
      if (property.glides) track.curve = CurveThrough(track.keys, track.period);
      clip.tracks.push_back(std::move(track));
    }
  }
}

ClipEvent::Argument ReadArgument(const ContentValue& value) {
  const std::string& text = value.Text();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Only text that is a whole number in the range of int becomes one: "12" does, while "12a" and a
  // number too large for int stay text.
  if (error == std::errc() && end == text.data() + text.size()) return number;
  return text;
}

/// The map's items or entries under that key; a lone name counts as a list.
std::span<const ContentValue> Under(const ContentValue& map, std::string_view key) {
  const ContentValue* found = map.Find(key);
  if (!found) return {};
  return found->IsText() ? std::span(found, 1) : std::span(found->items);
}

const Clip& Earlier(const std::vector<Clip>& clips, const ContentValue& name) {
  // Looking only at clips already read rules out circles of clips that include each other.
  const auto found = std::ranges::find(clips, name.Text(), &Clip::name);
  if (found == clips.end()) name.Fail("no clip \"" + name.Text() + "\" stands before this one");
  return *found;
}

Clip ReadClip(const ContentValue& value, const std::vector<Clip>& earlier) {
  value.AllowOnly({"length", "loop", "speed", "with", "meanwhile", "events", "set", "add"});
  Clip clip{.name = value.key};
  for (const ContentValue& name : Under(value, "meanwhile")) {
    // Works on a copy, since the earlier clip must keep its own track on the clip's time. Neither
    // the length nor the events come along.
    for (ClipTrack track : Earlier(earlier, name).tracks) {
      track.runsFreely = true;
      clip.tracks.push_back(std::move(track));
    }
  }
  for (const ContentValue& name : Under(value, "with")) {
    const Clip& base = Earlier(earlier, name);
    clip.tracks.insert(clip.tracks.end(), base.tracks.begin(), base.tracks.end());
    clip.events.insert(clip.events.end(), base.events.begin(), base.events.end());
    // The longest base sets length and looping; of equally long ones the first does. The copied
    // tracks keep their own period, so those of a looping base of length 1 run twice in a clip of
    // length 2.
    if (base.length > clip.length) {
      clip.length = base.length;
      clip.loops = base.loops;
    }
  }

  // Length and looping must be settled before ReadTracks, which spreads and checks keys by the
  // length and takes the period from both.
  if (const auto* length = value.Find("length")) clip.length = length->As<float>();
  if (const auto* loop = value.Find("loop")) clip.loops = loop->As<bool>();
  if (const auto* speed = value.Find("speed")) clip.speedParameter = speed->Text();
  // A loop of length 0 would make Animator::RaiseEvents divide by zero.
  if (clip.length < 0 || (clip.loops && clip.length == 0)) value.Fail("the clip needs a length above 0");

  // The clip's own tracks come after the copied ones, so its absolute values win over theirs.
  for (const ContentValue& entry : value.Entries()) {
    if (entry.key != "set" && entry.key != "add") continue;
    for (const ContentValue& node : entry.Entries()) ReadTracks(node, entry.key == "add", clip);
  }
  if (const auto* events = value.Find("events")) {
    for (const WrittenKey& key : TimedKeys(*events, clip.length)) {
      clip.events.push_back({key.time, ReadArgument(*key.value)});
    }
  }
  // Events of several bases were appended one after another and have to be merged. Those at the
  // same moment end up in no fixed order.
  std::ranges::sort(clip.events, {}, &ClipEvent::time);
  return clip;
}

}  // namespace

void ClipTrack::Apply(double time, Value& value) const {
  // Rounding down also wraps times below 0, which a clip played backwards reaches: with period 2,
  // 5 becomes 1 and -0.5 becomes 1.5.
  const auto now = static_cast<float>(period > 0 ? time - std::floor(time / period) * period : time);
  const auto next = std::ranges::upper_bound(keys, now, {}, &Key::time);
  // Before the first key, the first key's value already holds.
  const Key& last = next == keys.begin() ? *next : *std::prev(next);
  if (!std::holds_alternative<float>(last.value)) {
    value = last.value;
    return;
  }

  // An ease belongs to the stretch that leads to its key, so it needs a key on either side, and
  // one given to the first key has no effect.
  const bool isEased = next != keys.begin() && next != keys.end() && next->ease;
  const float number =
      isEased ? EaseFunction::GetValue(*next->ease, std::get<float>(last.value), std::get<float>(next->value),
                                       InverseLerp(last.time, next->time, now))
              : curve.Evaluate(now);
  float& beneath = std::get<float>(value);
  if (!isRelative) {
    beneath = number;
  } else if (channel <= Channel::Angle) {
    beneath += number;
  } else {
    beneath *= number;
  }
}

std::span<const Clip> ClipSet::All() const { return _clips ? std::span(*_clips) : std::span<const Clip>(); }

const Clip* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(All(), name, &Clip::name);
  // The pointer stays good while some ClipSet shares the vector, which is const and so never moves
  // its clips. The animator's current clip and its slots depend on that.
  return found == All().end() ? nullptr : &*found;
}

void ReadContent(const ContentValue& value, ClipSet& out) {
  const auto sources = value.IsList() ? std::span(value.items) : std::span(&value, 1);
  // Every character names the same files of clips: they are read once, into a set that all share, until one
  // of them changes.
  struct Known {
    std::vector<unsigned> revisions;
    // Weak, so that this table does not keep clips alive that no animator uses.
    std::weak_ptr<const std::vector<Clip>> clips;
  };
  static std::map<std::vector<std::string>, Known> known;
  std::vector<std::string> files;
  std::vector<unsigned> revisions;
  for (const ContentValue& source : sources) {
    if (!source.IsText()) {
      // A single clip map written in place makes the whole set private to this reader: no file
      // names are left to share it under.
      files.clear();
      break;
    }
    files.push_back(source.ResolveFile(source.text) + ".clips.yaml");
    revisions.push_back(Content::Revision(files.back()));
  }
  if (!files.empty()) {
    // Done before the search, so that a set found below is still alive and can be locked.
    std::erase_if(known, [](const auto& entry) { return entry.second.clips.expired(); });
    const auto found = known.find(files);
    if (found != known.end() && found->second.revisions == revisions) {
      out._clips = found->second.clips.lock();
      return;
    }
  }
  std::vector<Clip> clips;
  for (const ContentValue& source : sources) {
    const ContentValue& map =
        source.IsText() ? Content::Document(source.ResolveFile(source.text) + ".clips.yaml", &source)
                        : source;
    for (const ContentValue& entry : map.Entries()) {
      // Names must be unique across all the sources, as Find returns the first match.
      if (std::ranges::count(clips, entry.key, &Clip::name) > 0)
        entry.Fail("a second clip \"" + entry.key + "\"");
      // ReadClip has finished with its references to earlier clips before the vector grows and may
      // move them.
      clips.push_back(ReadClip(entry, clips));
    }
  }
  out._clips = std::make_shared<const std::vector<Clip>>(std::move(clips));
  if (!files.empty()) known[files] = {std::move(revisions), out._clips};
}
