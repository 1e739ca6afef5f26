/*
 * Builds a pack of zombies that run in lanes beside the track, and halts them one by one. A runner
 * gets a goal straight ahead in his own lane and a component that measures, at every update, how
 * far he has come. Once he is less than a metre short of his goal, it stops his AI, plays his idle
 * animation and switches itself off. Runners and goals hang from one object, so the caller can
 * handle the pack as a whole.
 */
#include "scenes/levels/staging/chase.h"

#include <array>

#include "enemies/zombies/enemy_controller.h"
#include "engine/animation/animator.h"
#include "scenes/templates/zombies.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using Type = EnemysNormalType;

constexpr std::array kRunners{Type::EnemyT2, Type::EnemyT1, Type::EnemyT3,
                              Type::EnemyT8, Type::EnemyT5, Type::EnemyT9};
constexpr float kMetresApart = 1.7f;

/// Stops a runner who has come to the end of his lane.
class Winded : public engine::Component {
 public:
  void Update() override {
    const auto runner = Owner()->Get<EnemyController>();
    if (Owner()->Position().z < runner->target->Position().z - 1) return;
    runner->AI = EnemyAI::Stop;
    runner->anim->Play("Idle");
    SetEnabled(false);
  }
};

}  // namespace

Ref<GameObject> Unleash(const Chase& chase) {
  const auto pack = GameObject::Create("Pack");
  engine::Build([&] {
    for (int i = 0; i < chase.count; ++i) {
      // Steps of the golden ratio scatter the lanes and paces without the game's dice.
      const float scatter = glm::fract(0.618f * float(i));
      // Even runners take the +x side and odd ones the other. With lanes from 2.4 to 4.2, runner 1
      // has a scatter of 0.618 and gets x = -(2.4 + 0.618 * 1.8), about -3.51.
      const float x = (i % 2 == 0 ? 1.f : -1.f) * glm::mix(chase.nearest, chase.furthest, scatter);
      const float behind = kMetresApart * float(i);
      // The goal trails by the same distance as the start, so all runners cover the same length,
      // whatever their place in the pack.
      const auto goal = pack->AddChild("Goal", {x, 0, chase.to - behind});
      const auto runner = CutsceneZombie(kRunners[i % kRunners.size()], goal, 4.7f - scatter / 2)();
      runner->SetParent(pack);
      runner->SetPosition({x, 0, chase.from - behind});
      runner->Add<Winded>();
    }
  });
  return pack;
}

}  // namespace game::scenes
