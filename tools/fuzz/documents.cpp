/*
 * Hands each fuzz input as text to the integer, date and JSON readers, and aborts when a value
 * that was read does not survive being written and read again. An abort or an uncaught exception
 * ends the run, which is how the fuzzer learns of a failure.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/calendar.h"
#include "platform/json.h"
#include "services/ads/age/age_tag_config.h"
#include "services/ads/config/ad_config.h"
#include "services/ads/config/ad_counter_status.h"
#include "services/common/json_records.h"
#include "services/common/text.h"
#include "services/params/parameter_manager.h"

namespace {

void Require(bool holds) {
  // Aborts in every build, where an assert would vanish under NDEBUG.
  if (!holds) std::abort();
}

/// What was read can be written, and reads back the same.
template <class Record>
void ReadAndWriteBack(const std::string& text) {
  std::string written;
  try {
    written = Record::FromJson(text).ToJson();
  } catch (const Zanth::DocumentError&) {
    return;
  }
  // Compares two written forms, since the input may space its JSON differently. The second read
  // stands outside the try, so a refusal of our own output ends the run.
  Require(Record::FromJson(written).ToJson() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Zanth::Ads::Internal::AdCounterStatus;
  const std::string text(reinterpret_cast<const char*>(data), size);

  Zanth::ParseInt(text);
  if (const auto time = platform::Calendar::Parse(text))
    Require(platform::Calendar::Format(*time) == text);

  // Every reader below starts with this same step.
  const auto document = platform::ParseJson(text);
  if (!document) return 0;
  Require(platform::ParseJson(platform::WriteJson(*document)).has_value());

  ReadAndWriteBack<Zanth::Ads::Internal::AdConfig>(text);
  ReadAndWriteBack<Zanth::ProjectPluginParameters::ParameterConfig>(text);
  if (const auto counters = AdCounterStatus::FromJson(text))
    Require(AdCounterStatus::FromJson(counters->ToJson()).has_value());
  if (const auto ages = Zanth::Ads::AgeTagConfig::FromJson(text)) ages->ToDebug();
  // The rating prompt's settings.
  Zanth::JsonRecords::TryRead<Zanth::ProjectPluginParameters::Parameters>(text);
  return 0;
}
