#include "scenes/templates/guns.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/tables/gun_data.h"
#include "mission/guns/gun_controller.h"
#include "mission/guns/gun_explode.h"
#include "scenes/sounds.h"
#include "scenes/templates/effects.h"
#include "scenes/templates/field_sounds.h"

namespace game::scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

constexpr char kGrenadeModel[] = "props/grenade";

/// What a kind of gun is like to fire. What it does to its target is in the guns table.
struct Kind {
  /// The ends of its sounds' names.
  const char* shot;
  const char* tail;
  const char* reload;
  /// The degrees by which a shot jolts the gun's camera.
  float kick;
  float flashSize;
  /// Slow guns stagger their target more often, so that every kind holds a zombie about as well.
  int stunChance = 0;
  bool firesRockets = false;
};

constexpr Kind kPistol{"pistol", "light", "pistol", 1.6f, 0.6f, 20};
constexpr Kind kSubmachineGun{"smg", "light", "magazine", 0.9f, 0.55f, 8};
constexpr Kind kRifle{"rifle", "heavy", "magazine", 1.3f, 0.7f, 12};
constexpr Kind kMachineGun{"mg", "heavy", "heavy", 1.2f, 0.75f, 6};
constexpr Kind kRotary{"rotary", "heavy", "heavy", 0.8f, 0.75f, 4};
constexpr Kind kShotgun{"shotgun", "heavy", "shotgun", 3.2f, 1.1f};
constexpr Kind kCoil{"coil", "light", "magazine", 1.1f, 0.45f};
constexpr Kind kLauncher{"rocket", "heavy", "heavy", 4, 1.2f, 0, true};

constexpr std::array kGuns = {kPistol,        kSubmachineGun, kPistol,        kRifle,
                              kSubmachineGun, kShotgun,       kCoil,          kRifle,
                              kSubmachineGun, kLauncher,      kSubmachineGun, kMachineGun,
                              kSubmachineGun, kRotary,        kSubmachineGun};
static_assert(kGuns.size() == GunData::GetGunCount(), "a kind for each gun");

engine::Template Blast() {
  return WithSound(effects::Explosion, {.name = "explosion", .reach = kEarshot}, kExplosionSeconds);
}

Ref<GameObject> Rocket() {
  const auto rocket = GameObject::Create("Rocket");
  engine::AddModel(rocket, "props/rocket");
  engine::Instantiate(effects::RocketTrail, rocket);
  rocket->Add<GunExplode>()->ExplodeFX = Blast();
  return rocket;
}

/// Zombies fall over the first 0.4 s of a throw, so its bursts roll down the track in that time.
class GrenadeShow : public engine::Component {
 public:
  void Start() override { StartRoutine(&GrenadeShow::Play); }

 private:
  engine::Routine Play() {
    const Vec3 landing{0, 0, 10};
    const auto grenade = Owner()->AddChild("Grenade", {-0.25f, 2, 0.6f});
    engine::AddModel(grenade, kGrenadeModel);
    const engine::tween::Options flight{.time = 0.2f, .ease = engine::Ease::InQuad};
    engine::tween::MoveLocalTo(grenade, landing, flight);
    engine::tween::RotateBy(grenade, {500, 0, 0}, flight);
    co_await engine::Seconds(flight.time);

    engine::Destroy(grenade);
    engine::Instantiate(Blast(), Owner()->WorldPose().Apply(landing));
    static const std::array<Vec3, 3> kEchoes = {{{-3.5f, 0, 16}, {4.5f, 0, 21}, {-2, 0, 29}}};
    for (const Vec3& spot : kEchoes) {
      co_await engine::Seconds(0.07f);
      engine::Instantiate(effects::Explosion, Owner()->WorldPose().Apply(spot));
    }
    engine::Destroy(Owner());
  }
};

void AddShotEffects(GunController& gun, Ref<engine::ModelRenderer> model, const Kind& kind) {
  gun.PositionOut = engine::AddPoint(model, "Muzzle");
  gun.Muzzle = engine::Instantiate(effects::MuzzleFlash, gun.PositionOut);
  gun.Muzzle->SetLocalScale(Vec3(kind.flashSize));
  gun.ShotParticleOnGround = WithSound(effects::Dust, {.name = "hit_dirt"});

  gun.Fire =
      engine::Instantiate(effects::MuzzleSmoke, gun.PositionOut)->Get<engine::ParticleSystem>();

  if (kind.firesRockets) {
    gun.Bullet = Rocket;
    // It goes off a second flight's time after it lands, so it has to be quick.
    gun.BulletSpeed = 110;
    gun.FakeTarget = gun.Owner()->AddChild("Far point", {0, 0, 70});
  } else {
    gun.Tracer = effects::Tracer;
  }
}

void AddGunSounds(GunController& gun, const Kind& kind) {
  const auto add = [&](const std::string& name) { return AddSound(gun.Owner(), name); };
  gun.ShotSound1 = add(std::string("shot_") + kind.shot);
  gun.ShotSound2 = add(std::string("shot_") + kind.shot);
  gun.ReverbSound = add(std::string("tail_") + kind.tail);
  gun.ReverbSoundDelay = 0.1f;
  gun.ReloadSound = add(std::string("reload_") + kind.reload);
  gun.GunEmpty = add("gun_empty");
  add("gun_swap")->playOnEnable = true;
}

Ref<GameObject> Gun(int id) {
  const Kind& kind = kGuns[id - 1];
  const std::string name = "gun_" + std::to_string(id);
  const auto object = GameObject::Create(name);
  const auto model = engine::AddModel(object, "arsenal/" + name, "Idle");

  const auto gun = object->Add<GunController>();
  gun->ID = id;
  gun->Image = "pictures/" + name;
  gun->Animator = model->animator;
  gun->StuntChance = kind.stunChance;
  AddShotEffects(*gun, model, kind);
  AddGunSounds(*gun, kind);
  return object;
}

}  // namespace

std::vector<engine::Template> GunTemplates() {
  std::vector<engine::Template> templates;
  for (int id = 1; id <= std::ssize(kGuns); ++id) templates.push_back([id] { return Gun(id); });
  return templates;
}

std::vector<CameraAnim> GunKicks() {
  std::vector<CameraAnim> kicks;
  for (const Kind& kind : kGuns) {
    // A narrower view brings the gun at the player; a wider one shows the hands as they reload.
    kicks.push_back({.Name = kind.shot,
                     .ShotAC = {{0, 0}, {0.12f, 1}, {0.55f, 0.15f}, {1, 0}},
                     .ReloadAC = {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}},
                     .Shotvalue = -kind.kick,
                     .Reloadvalue = 2});
  }
  return kicks;
}

engine::Template ThrownGrenade() {
  // Read as the mission is made, and held with the template, so that the first throw does not
  // stall its frame.
  return [model = engine::LoadModel(kGrenadeModel)] {
    const auto thrower = GameObject::Create("Thrown grenade");
    thrower->Add<GrenadeShow>();
    return thrower;
  };
}

}  // namespace game::scenes
