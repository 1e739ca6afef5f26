/*
 * Builds a mercenary from its id: a controller on the root, and with it the figure, shadow, muzzle
 * flash, shot sound and health bar, most of which the controller is given references to. Two small
 * components follow the controller's state. TakeAim turns the figure towards the current target,
 * and MuzzleTracer draws a streak each time the muzzle object is enabled. Both read the target
 * from the controller and never set it.
 */
#include "scenes/templates/mercenaries.h"

#include <array>

#include <fmt/format.h>

#include "enemies/health_bar.h"
#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/time.h"
#include "foundation/tables/mercenary_data.h"
#include "scenes/kit/palette.h"
#include "scenes/templates/creature_parts.h"
#include "scenes/templates/effects.h"
#include "scenes/templates/field_sounds.h"

namespace game::scenes {

using engine::GameObject;
using engine::Ref;

namespace {

struct Kind {
  MercenaryEnumSkill skill;
  float shotPitch;
};

// By id - 1, so the order of the rows matters: id 4 gets DAMAGE_BONUS and the deepest shot, at
// pitch 0.85. The assertion below checks the number of rows and not their order.
constexpr auto kKinds = std::to_array<Kind>({
    {MercenaryEnumSkill::NONE, 1.05f},
    {MercenaryEnumSkill::HEALTH_REGENERATION, 1.2f},
    {MercenaryEnumSkill::REDUCE_DAMAGE, 1.1f},
    {MercenaryEnumSkill::DAMAGE_BONUS, 0.85f},
    {MercenaryEnumSkill::EXTRA_CASH, 0.95f},
});
static_assert(kKinds.size() == MercenaryData::kCount, "a kind for each mercenary");

/// Swings the figure round so that the gun points at whoever is being shot.
class TakeAim : public engine::Component {
 public:
  explicit TakeAim(Ref<MercenaryAIController> mercenary) : mercenary_(mercenary) {}

  void Update() override {
    constexpr float kTurnRate = 10;
    const auto target = mercenary_->Target;
    if (!target || mercenary_->mercenaryAIEnum == MercenaryAIEnum::DEAD) return;
    // Height is dropped from the line so that the figure turns about the vertical and does not
    // lean. The step is a share of the angle that is left: at 60 frames a second it is 10 / 60,
    // about a sixth, so the turn slows as it closes in.
    const engine::Vec3 line = target->Owner()->Position() - Owner()->Position();
    Owner()->SetRotation(engine::Slerp(Owner()->Rotation(),
                                       engine::LookRotation({line.x, 0, line.z}),
                                       kTurnRate * engine::time::Delta()));
  }

 private:
  Ref<MercenaryAIController> mercenary_;
};

/// Draws the bullet's streak whenever the muzzle flashes.
class MuzzleTracer : public engine::Component {
 public:
  explicit MuzzleTracer(Ref<MercenaryAIController> mercenary) : mercenary_(mercenary) {}

  void OnEnable() override {
    // The muzzle may be enabled when there is nobody to shoot, and a streak needs a far end.
    if (!mercenary_->Target) return;
    const engine::Vec3 wound = mercenary_->Target->BodyShotPlaceHolder->Position();
    engine::Build([&] { effects::Tracer(Owner()->Position(), wound); });
  }

 private:
  Ref<MercenaryAIController> mercenary_;
};

Ref<GameObject> BuildMercenary(int id) {
  const Kind& kind = kKinds.at(id - 1);
  const auto root = GameObject::Create("Mercenary");
  const auto mercenary = root->Add<MercenaryAIController>();
  mercenary->ID = id;
  mercenary->mercenaryEnumSkill = kind.skill;

  const auto figure = AddFigure(root, fmt::format("cast/mercenary_{}", id));
  // On the figure and not the root, so that the root keeps its own heading while the figure swings
  // round.
  figure->Owner()->Add<TakeAim>(mercenary);
  mercenary->animator = figure->animator;
  AddShadow(root, 1);

  mercenary->Muzzle = engine::Instantiate(effects::MuzzleFlash, engine::AddPoint(figure, "Muzzle"));
  // Added to the muzzle itself, since its OnEnable must run with the flash and its owner's
  // position is where the streak starts.
  mercenary->Muzzle->Add<MuzzleTracer>(mercenary);
  mercenary->ShotSound =
      AddFieldSound(root, {.name = "shot_rifle", .gain = 0.5f, .pitch = kind.shotPitch});

  const OverheadBar bar = AddOverheadBar(
      root, kSmallHealthBar, {.head = engine::AddPoint(figure, "HeadPoint"), .color = kit::kLime});
  mercenary->BarHP = bar.whole;
  mercenary->HPBar = bar.fill;
  mercenary->HPBarBG = bar.background;
  return root;
}

}  // namespace

engine::Template Mercenary(int id) {
  // An id out of range goes unnoticed here: `at` throws when the template is run.
  return [id] { return BuildMercenary(id); };
}

}  // namespace game::scenes
