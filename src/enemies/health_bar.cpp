/*
 * Scales the fill's width and shifts its centre in step, so one end stays put: the small bar at
 * half health is centred at 0.5 * -0.74 = -0.37.
 */
#include "enemies/health_bar.h"

namespace game {

void HealthBarLayout::Show(engine::Ref<engine::GameObject> fill,
                           engine::Ref<engine::GameObject> background, float hp,
                           float maxHp) const {
  if (background) background->SetActive(hp > 0);
  if (!fill) return;

  const float share = hp > 0 ? hp / maxHp : 0;
  engine::Pose pose = fill->LocalPose();
  pose.scale = fullScale * engine::Vec3(share, 1, 1);
  pose.position.x = (1 - share) * emptyX;
  fill->SetLocalPose(pose);
}

}  // namespace game
