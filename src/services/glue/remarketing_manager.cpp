/*
 * Waits on a request for as long as it keeps making progress, and gives up once it stalls.
 */
#include "services/glue/remarketing_manager.h"

#include "engine/core/time.h"
#include "platform/http.h"

namespace game {
namespace {

constexpr float kBudgetSeconds = 5;
constexpr float kStepSeconds = 0.1f;

}  // namespace

// Taking the pointer by value makes the routine own the request, which is destroyed along with it.
engine::Routine RemarketingManager::PingAdWords(std::unique_ptr<platform::HttpRequest> request) {
  co_await engine::NextFrame();
  float budget = kBudgetSeconds;
  float received = 0;
  while (!request->IsDone() && budget > 0) {
    budget -= engine::time::Delta();
    // The exchange yields the previous progress: a rise from 0.2 to 0.3 refills the budget, while
    // standing still lets it drain.
    if (std::exchange(received, request->Progress()) < request->Progress()) budget = kBudgetSeconds;
    co_await engine::Seconds(kStepSeconds);
  }
}

}  // namespace game
