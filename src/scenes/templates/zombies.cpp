/*
 * Builds the ordinary zombies out of one table, kKinds. BuildZombie makes the controller and fills
 * it in from the type's row; then a chain of helpers adds the body, wounds, voice, shadow and
 * health bar, and the charges of a Kamikaze. The helpers read what earlier steps put in the
 * controller, such as `bat` and `renderer`, so their order matters. Zombie wraps this for the
 * battlefield and lets the figure rise from the ground, while CutsceneZombie gives it a target and
 * a speed instead.
 */
#include "scenes/templates/zombies.h"

#include <array>

#include <fmt/format.h>

#include "enemies/health_bar.h"
#include "enemies/zombies/enemy_controller.h"
#include "enemies/zombies/kamikaze_controller.h"
#include "engine/assets/model.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "scenes/kit/palette.h"
#include "scenes/templates/creature_parts.h"
#include "scenes/templates/effects.h"
#include "scenes/templates/field_sounds.h"
#include "scenes/templates/props.h"

namespace game::scenes {

using engine::GameObject;
using engine::Ref;

namespace {

enum class Trait { None, Winged, Kamikaze };

struct Kind {
  const char* name;
  /// These differ so that a crowd at the wagon stands in rows.
  float attackRange;
  Physique physique;
  /// The ground speed of its walk as it was animated.
  float stride;
  float voicePitch;
  Missile missile;
  Trait trait = Trait::None;
};

/// By EnemysNormalType.
constexpr auto kKinds = std::to_array<Kind>({
    {"Test subject", 1, {0.19f, 0.95f}, 2, 1.08f, Missile::Skull},
    {"Infantryman", 0.8f, {0.2f, 1}, 2, 0.97f, Missile::Brick},
    {"Gas trooper", 1.2f, {0.2f, 1.1f}, 2, 0.86f, Missile::Brick},
    {"Stoker", 1.6f, {0.21f, 1.7f}, 1.4f, 0.68f, Missile::Axe},
    {"Widow", 0.9f, {0.19f, 1.05f}, 2, 1.45f, Missile::Skull},
    {"Bat", 1.9f, {0.19f, 1}, 2, 1.75f, Missile::Skull, Trait::Winged},
    {"Kamikaze", 1, {0.19f, 1.1f}, 2, 1.2f, Missile::Brick, Trait::Kamikaze},
    {"Officer", 1.4f, {0.2f, 1.05f}, 2, 0.8f, Missile::Axe},
    {"Ghoul", 0.7f, {0.2f, 1.05f}, 2, 1.28f, Missile::Skull},
});
// Guards the number of rows and not their order: a new type needs its row at the same place as its
// enumerator.
static_assert(kKinds.size() == kEnemyTypeCount, "a kind for each type");

/// The ground speed of the cutscenes' sprint as it was animated.
constexpr float kSprintStride = 4.5f;
/// Burns a body away in the two seconds that it is given.
constexpr float kDissolveSpeed = 0.3f;

// Scales the figure by 0.96 to 1.06 and leaves the root, with its trappings and voice, as it is.
// The generator is static, so that each zombie draws the next number and not the same one.
void VaryStature(EnemyController& zombie) {
  static engine::Random variety;
  zombie.renderer->Owner()->SetLocalScale(engine::Vec3(variety.Range(0.96f, 1.06f)));
}

void AddWounds(EnemyController& zombie) {
  zombie.SmallBlood = FleshWound(effects::NearBlood);
  zombie.particle = FleshWound(effects::FarBlood);
  zombie.HeadShotParticle = HeadWound();
  zombie.FatalParticle = WithSound(effects::Fatal, {.name = "hit_fatal", .reach = kEarshot});
  zombie.StunParticle = WithSound(effects::Stun, {.name = "stun"});
  zombie.dissolveShader = engine::Shader::Dissolve;
  zombie.dissolveEmissionColor = engine::Rgb(0xff7a1a);
  zombie.dissolveSpeed = kDissolveSpeed;
}

// Needs `bat` to be set. A winged zombie moves to a single screech at pitch 1; its pitch from the
// table goes only to its attack and death.
void AddVoice(EnemyController& zombie, float pitch) {
  const auto throat = zombie.Owner()->AddChild("Voice");
  zombie.WalkAudio =
      zombie.bat ? std::vector{AddFieldSound(throat, {.name = "bat_screech"})}
                 : AddFieldTakes(throat, {.name = "zombie_groan", .takes = 6, .pitch = pitch});
  zombie.AttackAudio = AddFieldTakes(throat, {.name = "zombie_attack", .takes = 4, .pitch = pitch});
  zombie.DyingAudio = AddFieldTakes(throat, {.name = "zombie_death", .takes = 4, .pitch = pitch});
}

/// The shadow and the health bar, which is unseen until the zombie fades it in.
Ref<GameObject> AddTrappings(EnemyController& zombie, const Kind& kind) {
  const auto trappings = zombie.Owner()->AddChild("Trappings");
  const float shadowSize = 1.2f * kind.physique.girth;
  zombie.Shadow =
      zombie.bat ? AddGroundedShadow(trappings, shadowSize) : AddShadow(trappings, shadowSize);

  const OverheadBar bar = AddOverheadBar(
      trappings, kSmallHealthBar, {.head = zombie.HeadShotPlaceHolder, .color = kit::kScarlet});
  engine::tween::FadeTo(bar.whole, 0, {.time = 0});
  zombie.HPBAR = bar.whole;
  zombie.HPBar = bar.fill;
  zombie.HPBarBG = bar.background;
  return trappings;
}

void AddCharges(EnemyController& zombie, Ref<GameObject> trappings) {
  // A point on the model, so that the sparks and the hiss travel with the figure, even as it rises
  // out of the ground.
  const auto fuse = engine::AddPoint(zombie.renderer, "Fuse");
  engine::Instantiate(effects::FuseSparks, fuse);
  AddFieldLoop(fuse, {.name = "fuse", .reach = 5});

  const auto kamikaze = zombie.Owner()->Add<KamikazeController>();
  // The trappings hang from the root and not from the figure, so the controller is given both.
  kamikaze->off1 = zombie.renderer->Owner();
  kamikaze->off2 = trappings;
  kamikaze->TnT = zombie.Owner()->AddChild("Blast");
  // Switched off before the sound goes in, so that playOnEnable waits for the moment when the
  // blast is switched on. The explosion is thus built with the zombie and not when it goes off.
  kamikaze->TnT->SetActive(false);
  engine::Instantiate(effects::Explosion, kamikaze->TnT);
  AddFieldSound(kamikaze->TnT, {.name = "explosion", .reach = kEarshot})->playOnEnable = true;
}

/// Spawn points are in plain sight, where nothing should appear out of thin air.
void RiseFromTheGround(EnemyController& zombie) {
  constexpr float kDepth = 2;
  const auto figure = zombie.renderer->Owner();
  // Moves the figure alone; the root stays at the spawn point. OutQuad is quick at first: after
  // 0.25 s of the 0.5 s it has covered 1 - 0.5 * 0.5 = 0.75 of the way and has 0.5 m left to rise.
  figure->SetLocalPosition({0, -kDepth, 0});
  engine::tween::MoveLocalTo(figure, engine::Vec3(0),
                             {.time = 0.5f, .ease = engine::Ease::OutQuad});
  engine::Instantiate(effects::Thud, zombie.Owner())->SetLocalScale(engine::Vec3(0.6f));
}

// Models count from 1 and types from 0, so type 0 is "cast/zombie_t1".
std::string ModelOf(EnemysNormalType type) { return fmt::format("cast/zombie_t{}", int(type) + 1); }

Ref<EnemyController> BuildZombie(EnemysNormalType type) {
  // Throws for a type beyond the table, before any object has been made.
  const Kind& kind = kKinds.at(size_t(type));
  const auto zombie = GameObject::Create(kind.name)->Add<EnemyController>();
  zombie->ID = int(type) + 1;
  zombie->enemysNormalType = type;
  // Set ahead of AddVoice and AddTrappings, which choose by it.
  zombie->bat = kind.trait == Trait::Winged;
  zombie->AttackAnim = kind.trait == Trait::Kamikaze ? EnemyController::kKamikaze : "Attack";
  zombie->AtackRange = kind.attackRange;
  zombie->OffsetOnGround = -0.1f;
  zombie->strideSpeed = kind.stride;
  zombie->ThrowObject = Projectile(kind.missile);
  // Climbs from 0 to 1 at the middle and falls back to 0, the default end.
  zombie->loop = Arc(1);

  // Has to come before the other helpers: they use the renderer and the head's placeholder, which
  // no other step here sets.
  AddMonsterBody(*zombie, ModelOf(type), kind.physique);
  VaryStature(*zombie);
  AddWounds(*zombie);
  AddVoice(*zombie, kind.voicePitch);
  const auto trappings = AddTrappings(*zombie, kind);
  if (kind.trait == Trait::Kamikaze) AddCharges(*zombie, trappings);
  return zombie;
}

}  // namespace

engine::Template Zombie(EnemysNormalType type) {
  // Read as the mission is made, and held with the template so that the change of scene keeps it:
  // the first of a kind to rise would otherwise stall its frame.
  return [type, model = engine::LoadModel(ModelOf(type))]() -> Ref<GameObject> {
    const auto zombie = BuildZombie(type);
    // Done here and not in BuildZombie, so that a cutscene's zombie stands in its place from the
    // start.
    RiseFromTheGround(*zombie);
    return zombie->Owner();
  };
}

engine::Template CutsceneZombie(EnemysNormalType type, Ref<GameObject> target, float speed) {
  return [=]() -> Ref<GameObject> {
    const auto zombie = BuildZombie(type);
    zombie->IntroScene = true;
    zombie->target = target;
    zombie->SPEED = speed;
    // Replaces the walking stride that BuildZombie took from the table, so it must come after that
    // call. The sprint covers 4.5 where most walks cover 2, and the controller has to be told
    // which was animated.
    zombie->strideSpeed = kSprintStride;
    return zombie->Owner();
  };
}

}  // namespace game::scenes
