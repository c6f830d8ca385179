#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Wubo::SDK::Net {

/// A reply that is no JSON object, or has a value of the wrong type. The message quotes nothing of the reply.
class ReadError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads one of the records of records.h, and applies nothing. Throws ReadError.
template <class Record>
Record Read(std::string_view json);

/// The text as a JSON string, with its quotes.
std::string JsonText(const std::string& text);

}  // namespace Wubo::SDK::Net
