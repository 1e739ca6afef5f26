/*
 * Shows scene objects one after another through timed calls to SwitchCamera, with index_ to
 * remember how far the sequence has come.
 */
#include "mission/cutscenes/sequencers.h"

#include <numeric>

#include "engine/tween/tween.h"

namespace game {

void SceneObjectController::Start() {
  for (const auto& [object, time] : SceneObjectWithTime) {
    object->SetActive(false);
    // The call carries no object: the n-th one to fire shows the n-th entry, so the times have to
    // rise along the list.
    Invoke(&SceneObjectController::SwitchCamera, time);
  }
}

void SceneObjectController::SwitchCamera() {
  if (index_ > 0) Show(SceneObjectWithTime.at(index_ - 1).sceneObject, false);
  Show(SceneObjectWithTime.at(index_++).sceneObject, true);
}

void SceneObjectFadeController::Show(engine::Ref<engine::GameObject> object, bool shown) {
  if (shown) object->SetActive(true);
  engine::tween::FadeTo(object, shown ? 1 : 0, {.time = 1});
}

void SceneObjectSwitcher::Start() {
  if (SceneObjects.empty() || SceneObjects.size() != Time.size()) return;
  // Times of 2, 3 and 4 become 2, 5 and 9 seconds of showing.
  std::partial_sum(Time.begin(), Time.end(), std::back_inserter(RealTime_));
  for (size_t i = 1; i < SceneObjects.size(); ++i) SceneObjects[i]->SetActive(false);
  Invoke(&SceneObjectSwitcher::SwitchCamera, RealTime_[0]);
}

void SceneObjectSwitcher::SwitchCamera() {
  SceneObjects.at(index_)->SetActive(false);
  index_ = (index_ + 1) % SceneObjects.size();
  SceneObjects[index_]->SetActive(true);
  // Back at index 0 nothing more is queued, which ends the round.
  if (index_ != 0) Invoke(&SceneObjectSwitcher::SwitchCamera, RealTime_.at(index_));
}

}  // namespace game
