/*
 * Converts AdConfig from and to JSON, leaving both directions to JsonRecords, so the field names
 * stay with the records.
 */
#include "services/ads/config/ad_config.h"

#include "services/common/json_records.h"

namespace Zanth::Ads::Internal {

AdConfig AdConfig::FromJson(std::string_view json) { return JsonRecords::Read<AdConfig>(json); }

std::string AdConfig::ToJson(bool indented) const { return JsonRecords::Write(*this, indented); }

}  // namespace Zanth::Ads::Internal
