/*
 * Formats which placements hold an ad, marking exactly one interstitial as main: "[Main] " stands
 * before Entry until the switch, and before Ingame afterwards.
 */
#include "services/ads/sources/ad_setter.h"

#include <fmt/format.h>

#include "services/common/text.h"

namespace Zanth::Ads::Internal {

std::string SwitchingAdSetter::DescribeCache(bool entryLoaded, bool ingameLoaded) const {
  const auto mark = [](bool isMain) { return isMain ? "[Main] " : ""; };
  return fmt::format("Cached:\n \\- {}Entry: {}\n \\- {}Ingame: {}\n \\- Rewarded: {}",
                     mark(isEntryMain_), Truth(entryLoaded), mark(!isEntryMain_),
                     Truth(ingameLoaded), Truth(IsRewardedVideoLoaded()));
}

}  // namespace Zanth::Ads::Internal
