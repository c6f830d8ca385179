/*
 * Turns an audio identifier into the resource paths of its recordings and gives its base volume.
 * `GetPaths` joins the identifier's name, the number of variants from the table and, for voices,
 * the language read from the facade at each call. Nothing here checks that a resource exists, so
 * names, counts and language codes must agree with the content.
 */
#include "game/framework/audio/audio_ids.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "engine/platform/system_language.h"
#include "service/facade/facade.h"

namespace {

constexpr float kCrowdVolume = 0.7f;

/// An identifier that was recorded more than once.
struct Variants {
  AudioId id;
  int count;
  /// Empty for every language.
  std::string_view language = {};
};

// An identifier without a row has one recording. A row with a language counts for that language
// only: `v12_Candy_department` has two recordings in "en" and one elsewhere.
constexpr Variants kVariants[] = {
    {AMusic::Game, 6},
    {ASound::Map_BgBalls, 3},
    {ASound::Map_BgManeken, 2},
    {ASound::MapKafe_DrinkComplete, 3},
    {ASound::MapKafe_Drinking, 2},
    {ASound::MapKafe_Eatingicecream, 3},
    {ASound::MapKafe_Eatingpizza, 3},
    {ASound::FFruits_ItemTake, 2},
    {ASound::FMilk_ItemCollect, 3},
    {ASound::FMilk_Step, 7},
    {ASound::FMeat_KnifeCut, 2},
    {ASound::FBread_ItemBag, 3},
    {ASound::CDressing_CharacterDressing, 3},
    {ASound::KPizza_ItemPut, 6},
    {ASound::KIcecream_PowderShow, 3},
    {ASound::ABeach_Jump, 5},
    {ASound::ARoller_Stepgrass, 7},
    {ASound::ARoller_Stepwood, 6},
    {ASound::Character_Step, 6},
    {ASound::Character_Laugh, 4},
    {ASound::Common_BallonBang, 3},
    {AVoice::v5_Well_done, 4},
    {AVoice::v12_Candy_department, 2, "en"},
    {AVoice::v52_Amusement_park, 2, "es"},
    {AVoice::v55_Wakeboarding, 3, "ru"},
};

// The code serves as folder, as file suffix and as key into `kVariants`, so all three must use the
// same spelling. Languages not listed fall back to English.
std::string_view VoiceLanguage() {
  switch (static_cast<SystemLanguage>(Wubo::IWuboMain::mi_this->GetLanguage())) {
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian:
      return "ru";
    case SystemLanguage::German:
      return "de";
    case SystemLanguage::Portuguese:
    case SystemLanguage::Spanish:
      return "es";
    case SystemLanguage::Ukrainian:
      return "ua";
    default:
      return "en";
  }
}

int GetCount(AudioId id, std::string_view language) {
  // The first fitting row wins, so a row for every language would hide a later one for a single
  // language. Music and sounds pass an empty language and match only rows without one.
  const auto* found = std::ranges::find_if(kVariants, [&](const Variants& variants) {
    return variants.id == id && (variants.language.empty() || variants.language == language);
  });
  return found == std::end(kVariants) ? 1 : found->count;
}

}  // namespace

std::string AudioEnums::GetName(AudioId id) {
  const std::string_view name = id.kind == AAudio::Music   ? NameOf(static_cast<AMusic>(id.eid))
                                : id.kind == AAudio::Sound ? NameOf(static_cast<ASound>(id.eid))
                                                           : NameOf(static_cast<AVoice>(id.eid));
  // A value without a name is written as its number, so 12 gives "12".
  return name.empty() ? std::to_string(id.eid) : std::string(name);
}

std::vector<std::string> AudioEnums::GetPaths(AudioId id) {
  const bool isVoice = id.kind == AAudio::Voice;
  const std::string_view language = isVoice ? VoiceLanguage() : "";
  const std::string name = GetName(id);
  const int count = GetCount(id, language);

  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    // Numbers start at 0 and appear only with several variants: a count of 3 gives the endings _0,
    // _1 and _2, a count of 1 the bare name.
    const std::string variant = count == 1 ? name : fmt::format("{}_{}", name, i);
    // The language goes in twice: a name X with two variants in "en" gives Audio/Voice/en/X_0-en
    // and Audio/Voice/en/X_1-en.
    paths.push_back(isVoice
                        ? fmt::format("Audio/Voice/{0}/{1}-{0}", language, variant)
                        : fmt::format("Audio/{}/{}", id.kind == AAudio::Music ? "Music" : "Sound", variant));
  }
  return paths;
}

float AudioEnums::GetVolume(AudioId id) { return id == AMusic::Supermarket_back ? kCrowdVolume : 1; }
