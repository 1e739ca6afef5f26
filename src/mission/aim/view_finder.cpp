/*
 * Spreads the crosshair's parts from positions recorded once at the start, so repeated shots do
 * not add up.
 */
#include "mission/aim/view_finder.h"

namespace game {

void ViewFinder::Start() {
  for (const auto& part : ObjectToScale) PosObjectToScale_.push_back(part->Position());
}

void ViewFinder::Shot(float aim) {
  for (size_t i = 0; i < PosObjectToScale_.size(); ++i)
    ObjectToScale[i]->SetPosition(PosObjectToScale_[i] * engine::Vec3(aim, aim, 1));
}

}  // namespace game
