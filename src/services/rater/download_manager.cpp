/*
 * Fetches a text over HTTP in a routine that runs on an object made for that one request. GetText
 * starts the routine, which polls until the request is done or patience runs out, and then reports
 * through one callback.
 */
#include "services/rater/download_manager.h"

#include <utility>

#include "engine/scene/scene.h"
#include "platform/http.h"
#include "platform/system.h"
#include "services/common/start_up_patience.h"

namespace Zanth::Rater::Controller {
namespace {

constexpr float kPollSeconds = 0.1f;

}  // namespace

void DownloadManager::GetText(std::string url, Callback onSuccess, Callback onFailure) {
  // Offline, the failure callback runs before GetText returns; otherwise the routine reports
  // later.
  if (!platform::System::IsOnline()) return onFailure("No internet");

  const auto object = engine::GameObject::Create("DownloadManagerInstance");
  engine::KeepAcrossScenes(object);
  const auto manager = object->Add<DownloadManager>();
  manager->StartRoutine(
      manager->GetTextFromUrl(std::move(url), std::move(onSuccess), std::move(onFailure)));
}

// The parameters are taken by value because the routine outlives the call that started it.
engine::Routine DownloadManager::GetTextFromUrl(std::string url, Callback onSuccess,
                                                Callback onFailure) {
  co_await engine::NextFrame();
  const StartUpPatience patience;
  const platform::HttpRequest request(url);
  while (!patience.HasRunOut() && !request.IsDone()) co_await engine::Seconds(kPollSeconds);

  // From here on only the routine's own locals and parameters are used, no members.
  engine::Destroy(Owner());
  // Tested first, so a reply counts as timed out if patience has also run out.
  if (patience.HasRunOut()) {
    onFailure("Timed out");
  } else if (request.Error().empty()) {
    onSuccess(request.Text());
  } else {
    onFailure(request.Error());
  }
}

}  // namespace Zanth::Rater::Controller
