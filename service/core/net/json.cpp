/*
 * Turns the servers' JSON replies into typed records and quotes text for JSON going out. Read
 * parses the text and hands the top object to the Fill overload for its record, which names the
 * keys; Fields::Take then converts each value, going back through Fill for nested objects and list
 * items. A value of the wrong type or size at any depth throws a ReadError, so a caller never gets
 * a half-filled record.
 */
#include "service/core/net/json.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "service/core/net/records.h"

namespace Wubo::SDK::Net {
namespace {

using Json = nlohmann::json;
using TQueueAdUnit = TTessil_Scenario::TQueueAdUnit;
using TRules = TQueueAdUnit::TRules;

/// One JSON object, whose keys are taken into a record's fields.
class Fields {
 public:
  explicit Fields(const Json& json) : _json(json) {}

  template <class T>
  const Fields& Take(const char* key, T& field) const {
    const auto found = _json.find(key);
    // A key that is absent or null leaves the field at the record's default; only a value that is
    // present and unsuitable is an error.
    if (found != _json.end() && !found->is_null() && !Convert(*found, field)) {
      throw ReadError(std::string("The value of \"") + key + "\" has the wrong type or size");
    }
    return *this;
  }

 private:
  static bool Convert(const Json& json, int& number) {
    // Unsigned is tested first because is_number_integer is true for those values too, and
    // 18446744073709551615 read as int64_t would turn into -1 and seem to fit. As it is,
    // 3000000000 is refused, -5 passes the second branch, and 5.0 is refused as a float.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
    if (fits) json.get_to(number);
    return fits;
  }

  // Strict: the numbers 0 and 1 are not taken for flags.
  static bool Convert(const Json& json, bool& flag) {
    if (json.is_boolean()) json.get_to(flag);
    return json.is_boolean();
  }

  static bool Convert(const Json& json, std::string& text) {
    if (json.is_string()) json.get_to(text);
    return json.is_string();
  }

  template <class T>
  static bool Convert(const Json& json, std::vector<T>& list) {
    // Appends to the list, which is empty in a fresh record, and stops at the first item that
    // fails. Unlike a null field, a null item is a failure.
    return json.is_array() && std::all_of(json.begin(), json.end(), [&](const Json& item) {
             return Convert(item, list.emplace_back());
           });
  }

  template <class Record>
  static bool Convert(const Json& json, Record& record) {
    // The Fill overloads come after this class; they are found when the template is instantiated,
    // through the namespace of the Fields argument.
    if (json.is_object()) Fill(Fields(json), record);
    return json.is_object();
  }

  // Only a reference, so the parsed document must outlive this object.
  const Json& _json;
};

// In these overloads, keys of the reply that are not named are ignored, so a server may send more
// than a record holds.
void Fill(const Fields& json, THandsHakes& to) { json.Take("Hash", to.Hash); }
void Fill(const Fields& json, TEvents& to) { json.Take("Result", to.Result); }
void Fill(const Fields& json, TRate& to) { json.Take("N", to.N).Take("Q", to.Q); }

void Fill(const Fields& json, TTessil_Reward& to) {
  json.Take("I", to.I).Take("D", to.D).Take("S", to.S).Take("N", to.N);
}

void Fill(const Fields& json, TTessil_Init::TGlobalSetting& to) {
  json.Take("P", to.P).Take("RD", to.RD).Take("V", to.V).Take("SessionPeriod", to.SessionPeriod);
}

void Fill(const Fields& json, TTessil_Init::TFakeSetting& to) {
  json.Take("CR", to.CR).Take("K", to.K).Take("U", to.U);
}

void Fill(const Fields& json, TTessil_Init::TGameOfferCategory& to) {
  json.Take("cat", to.cat).Take("r", to.r).Take("appid", to.appid);
}

void Fill(const Fields& json, TTessil_Init& to) {
  json.Take("G", to.G).Take("C", to.C).Take("R", to.R).Take("A", to.A).Take("E", to.E).Take("L", to.L);
}

void Fill(const Fields& json, TRules::TBlock& to) {
  json.Take("Y", to.Y).Take("C", to.C).Take("T", to.T).Take("D", to.D);
  json.Take("S", to.S).Take("I", to.I).Take("V", to.V);
}

void Fill(const Fields& json, TRules::TRuleGameAllScreenUrl& to) {
  json.Take("V", to.V).Take("H", to.H).Take("S", to.S);
}

void Fill(const Fields& json, TRules& to) {
  json.Take("U", to.U).Take("A", to.A).Take("L", to.L).Take("V", to.V).Take("S", to.S).Take("B", to.B);
  json.Take("Y", to.Y).Take("T", to.T).Take("D", to.D).Take("I", to.I).Take("C", to.C);
  json.Take("iP", to.iP).Take("iI", to.iI).Take("iS", to.iS).Take("iV", to.iV);
  json.Take("iC1", to.iC1).Take("iC2", to.iC2).Take("iC3", to.iC3);
}

void Fill(const Fields& json, TQueueAdUnit& to) { json.Take("A", to.A).Take("R", to.R); }
void Fill(const Fields& json, TTessil_Scenario& to) { json.Take("Q", to.Q); }

}  // namespace

template <class Record>
Record Read(std::string_view json) {
  // Without exceptions, malformed text gives a discarded value, which is not an object, so the
  // check below covers both cases.
  const Json parsed = Json::parse(json, /*cb=*/nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) throw ReadError("The reply is not a JSON object");
  Record record;
  Fill(Fields(parsed), record);
  return record;
}

// The template's body is in this file, so a further record type needs its own line here to link.
template THandsHakes Read(std::string_view);
template TEvents Read(std::string_view);
template TRate Read(std::string_view);
template TTessil_Reward Read(std::string_view);
template TTessil_Init Read(std::string_view);
template TTessil_Scenario Read(std::string_view);
template TQueueAdUnit Read(std::string_view);

std::string JsonText(const std::string& text) {
  // The result includes the surrounding quotes. Other scripts stay as UTF-8, and invalid bytes
  // become the replacement character, where the default handler would throw.
  return Json(text).dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace Wubo::SDK::Net
