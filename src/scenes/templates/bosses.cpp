/*
 * Turns a boss's number into a template that builds him from a row of kKinds. The body comes
 * first, since the health bar needs its head and the death needs its renderer. What happens in
 * play hangs on two of the controller's events: landing drops a thud on the spot, and death plays
 * the cry and burns the body away.
 */
#include "scenes/templates/bosses.h"

#include <array>

#include "enemies/boss/boss_controller.h"
#include "enemies/health_bar.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "foundation/dissolve.h"
#include "scenes/kit/palette.h"
#include "scenes/templates/creature_parts.h"
#include "scenes/templates/effects.h"
#include "scenes/templates/field_sounds.h"
#include "scenes/templates/props.h"

namespace game::scenes {

using engine::GameObject;
using engine::Ref;

namespace {

struct Kind {
  const char* name;
  const char* model;
  Physique physique;
  float voicePitch;
};

constexpr std::array<Kind, 2> kKinds{{
    {"Iron giant", "cast/boss_1", {0.38f, 2.6f}, 0.88f},
    {"Abomination", "cast/boss_2", {0.38f, 2.5f}, 1.08f},
}};

constexpr float kShadowSize = 3.4f;
/// The share of the highest leap that he makes. Any higher and he would leave the player's view.
constexpr float kLeapShare = 0.22f;

/// Burns the body away so that nothing is left when it is removed.
void BurnAway(Ref<engine::ModelRenderer> figure, Ref<GameObject> shadow) {
  // The delay makes the burning end exactly at kDeathSeconds: were that 4, it would start at 2.8.
  // kDeathSeconds must not be less than this, or the delay turns negative.
  constexpr float kSeconds = 1.2f;
  const engine::tween::Options burning{.time = kSeconds,
                                       .delay = BossController::kDeathSeconds - kSeconds,
                                       .ease = engine::Ease::Linear};
  // The shader changes at once, but the power stays at its present value until the delay is over,
  // so the body first lies there whole.
  figure->material.shader = engine::Shader::Dissolve;
  figure->material.dissolveEmissionThickness = kBurningEdge;
  engine::tween::ValueTo(
      figure->Owner(), figure->material.dissolvePower, kGonePower,
      [figure](float power) { figure->material.dissolvePower = power; }, burning);
  // Uses the same options as the body, so the shadow goes with it and is not left alone on the
  // ground.
  engine::tween::FadeTo(shadow, 0, burning);
}

Ref<GameObject> BuildBoss(const Kind& kind) {
  const auto root = GameObject::Create(kind.name);
  const auto boss = root->Add<BossController>();
  // Must come before the bar, because it sets HeadShotPlaceHolder, which the bar floats over.
  AddMonsterBody(*boss, kind.model, kind.physique);
  boss->particle = FleshWound(effects::FarBlood);
  boss->HeadShotParticle = HeadWound();
  boss->ThrowObject = Projectile(Missile::Wheel);
  boss->loop = Arc(kLeapShare);

  const OverheadBar bar = AddOverheadBar(root, kBossHealthBar,
                                         {.head = boss->HeadShotPlaceHolder,
                                          .headroom = 0.95f,
                                          .width = 3.4f,
                                          .fullSizeRange = 17,
                                          .color = kit::kScarlet,
                                          .staysInView = true});
  boss->HPBar = bar.fill;
  boss->HPBarBG = bar.background;

  const float pitch = kind.voicePitch;
  // The kind's pitch colors the roar and the death cry but not the stomp, which sounds alike for
  // both.
  boss->Sounds =
      AddFieldTakes(root, {.name = "boss_roar", .takes = 3, .pitch = pitch, .reach = kEarshot});

  const auto thud = WithSound(effects::Thud, {.name = "boss_stomp", .reach = kEarshot});
  // The position is read at the moment of landing, so every thud stays where he came down.
  boss->onLanding.Subscribe(boss, [root, thud] { engine::Instantiate(thud, root->Position()); });

  const auto shadow = AddGroundedShadow(root, kShadowSize);
  const auto cry = AddFieldSound(root, {.name = "boss_death", .pitch = pitch, .reach = kEarshot});
  // The source is made in advance and only played here. The renderer is looked up through `boss`
  // at the time of death.
  boss->onDeath.Subscribe(boss, [boss, shadow, cry] {
    cry->Play();
    BurnAway(boss->renderer, shadow);
  });
  return root;
}

}  // namespace

engine::Template Boss(int number) {
  // Out of range, at() throws right here and not when the template is run: 0 and 3 both fail. The
  // reference stays valid because kKinds lives as long as the program.
  return [&kind = kKinds.at(number - 1)] { return BuildBoss(kind); };
}

}  // namespace game::scenes
