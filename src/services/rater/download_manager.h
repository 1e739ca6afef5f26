#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Zanth::Rater::Controller {

/// Fetches one text, on an object that outlives scenes and ends with the request.
class DownloadManager : public engine::Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  /// Calls exactly one of the two: with the body, or with what went wrong.
  static void GetText(std::string url, Callback onSuccess, Callback onFailure);

  /// Failures are the caller's to report, through its own callback.
  static void Error(const std::string&) {}

  static constexpr std::string_view Tag = "[DownloadManager] ";

 private:
  engine::Routine GetTextFromUrl(std::string url, Callback onSuccess, Callback onFailure);
};

}  // namespace Zanth::Rater::Controller
