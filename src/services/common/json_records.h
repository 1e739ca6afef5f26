/*
 * Parses JSON text into typed records and writes them back, choosing the conversion at compile
 * time from each member's C++ type. Read parses the text, makes a default record and hands both to
 * Load, which descends through lists, dictionaries and nested records. Store walks the same shapes
 * in the other direction, and Write turns its tree into text. A misfit at any depth throws
 * DocumentError out of the whole Read, and TryRead turns that into an empty optional.
 */
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "services/common/document_error.h"

/// Maps JSON to plain records and back. A record lists its members once, for both ways:
///
///     static void Members(auto& self, auto visit) { visit("value", self.value); }
///
/// Names match exactly. Unknown members are skipped, and missing ones keep their defaults.
namespace Zanth::JsonRecords {

using Source = nlohmann::json;
using Target = nlohmann::ordered_json;

// For a type without value_type the check is simply false, so int or a plain record can be tested
// against it.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};
template <class T>
concept Scalar = std::integral<T> || std::same_as<T, std::string>;

inline void Require(bool fits, const Source& found) {
  if (!fits) throw DocumentError(std::string("Unexpected ") + found.type_name());
}

// The plain overloads for bool, int and string win over the template. Another number type would
// fall to the template's last branch, which needs a Members function.
inline void Load(const Source& source, bool& value) {
  Require(source.is_boolean(), source);
  value = source.get<bool>();
}

inline void Load(const Source& source, int& value) {
  // The comparison is made in double so that a 64-bit number can be tested before it is narrowed.
  // 2147483647 passes, 2147483648 throws, and so does 3.0, which is not stored as an integer.
  Require(source.is_number_integer() &&
              std::abs(source.get<double>()) <= std::numeric_limits<int>::max(),
          source);
  value = source.get<int>();
}

inline void Load(const Source& source, std::string& value) {
  Require(source.is_string() || source.is_null(), source);
  value = source.is_null() ? "" : source.get<std::string>();
}

template <class T>
void Load(const Source& source, T& value) {
  if constexpr (Optional<T>) {
    // The fresh value starts from its defaults and is then filled in place.
    source.is_null() ? value.reset() : Load(source, value.emplace());
  } else if constexpr (List<T>) {
    Require(source.is_array() || source.is_null(), source);
    value.clear();
    // Iterating over null yields nothing, so a null list ends up empty.
    for (const Source& element : source) Load(element, value.emplace_back());
  } else if constexpr (Dictionary<T>) {
    Require(source.is_object() || source.is_null(), source);
    value.clear();
    for (const auto& entry : source.items()) Load(entry.value(), value[entry.key()]);
  } else {
    Require(source.is_object(), source);
    T::Members(value, [&](const char* name, auto& member) {
      // A member that is present but null still goes through Load: a string becomes empty, while
      // an int or a bool throws.
      if (const auto found = source.find(name); found != source.end()) Load(*found, member);
    });
  }
}

template <class T>
Target Store(const T& value) {
  // The starting value decides how emptiness is written: an empty list gives [] and an empty
  // dictionary {}, not null.
  Target target = List<T> ? Target::array() : Target::object();
  if constexpr (Scalar<T>) {
    target = value;
  } else if constexpr (Optional<T>) {
    // An empty optional is written as null, and its name stays in the record.
    target = value ? Store(*value) : Target();
  } else if constexpr (List<T>) {
    for (const auto& element : value) target.push_back(Store(element));
  } else if constexpr (Dictionary<T>) {
    for (const auto& [key, element] : value) target[key] = Store(element);
  } else {
    T::Members(value, [&](const char* name, const auto& member) { target[name] = Store(member); });
  }
  return target;
}

/// Throws DocumentError.
template <class Record>
Record Read(std::string_view text) {
  const auto document = platform::ParseJson(text);
  if (!document) throw DocumentError("Not a JSON document");
  Record record;
  Load(*document, record);
  return record;
}

template <class Record>
std::optional<Record> TryRead(std::string_view text) {
  try {
    return Read<Record>(text);
  } catch (const DocumentError&) {
    return std::nullopt;
  }
}

template <class Record>
std::string Write(const Record& record, bool indented = false) {
  // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  return Store(record).dump(indented ? 2 : -1, ' ', false, Target::error_handler_t::replace);
}

}  // namespace Zanth::JsonRecords
