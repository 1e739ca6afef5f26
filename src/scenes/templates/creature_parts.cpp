/*
 * Supplies the parts of a creature: its figure, hit colliders, wounds, health bar and shadow.
 * AddMonsterBody sets up the figure and stores its points on the monster, which the bar and the
 * effects then use. Two small components work each frame afterwards: one places and scales the bar
 * by its distance from the eye, the other holds the shadow to the ground whatever its parent does.
 */
#include "scenes/templates/creature_parts.h"

#include "enemies/health_bar.h"
#include "enemies/monster.h"
#include "enemies/surroundings.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "scenes/kit/pictures.h"
#include "scenes/templates/effects.h"
#include "scenes/templates/field_sounds.h"

namespace game::scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kRimLight = 0.6f;
/// Keeps a shadow from flickering in the ground that it lies on.
constexpr float kShadowLift = 0.03f;

/// A capsule that runs from one joint to another and moves with the first.
struct Limb {
  const char* from;
  const char* to;
  float radius;
};
constexpr Limb kLimbs[] = {
    {"Spine", "Chest", 0.24f},     {"Hips", "Spine", 0.22f},      {"ThighL", "ShinL", 0.13f},
    {"ThighR", "ShinR", 0.13f},    {"ShinL", "FootL", 0.11f},     {"ShinR", "FootR", 0.11f},
    {"UpperArmL", "HandL", 0.08f}, {"UpperArmR", "HandR", 0.08f},
};

// Measures the limbs in the rest pose and then attaches each capsule to its first bone, so they
// keep their length while the animation moves them. The rig must have all the bones named in
// kLimbs.
void AddLimbColliders(Ref<engine::ModelRenderer> figure, float girth) {
  const engine::Rig& rig = figure->model->rig;
  const std::vector<engine::Pose> joints = rig.RestInModelSpace();
  for (const Limb& limb : kLimbs) {
    const Vec3 from = joints.at(rig.FindBone(limb.from)).position;
    const Vec3 to = joints.at(rig.FindBone(limb.to)).position;
    const float radius = limb.radius * girth;

    const auto part = figure->Owner()->AddChild("Body", (from + to) / 2.f);
    part->tag = "Body";
    // Turns forward along the limb, then tips the capsule's upright axis onto it. The second axis
    // is kRight because up would run along the spine and the legs, and a direction parallel to
    // that axis leaves the turn undefined.
    part->SetLocalRotation(engine::LookRotation(to - from, engine::kRight) *
                           engine::Euler({90, 0, 0}));
    // The length includes the round ends, so their centers fall on the joints: 0.4 apart with a
    // radius of 0.11 gives 0.62.
    part->Add<engine::CapsuleCollider>(radius, glm::distance(from, to) + 2 * radius);
    figure->animator->Attach(part, limb.from);
  }
}

/// Rocks a figure back on its heels. The heavier it is, the less it moves.
void Flinch(Ref<GameObject> figure, float girth) {
  static engine::Random variety;
  const Vec3 jolt{-4, variety.Range(-14.f, 14.f), variety.Range(-2.f, 2.f)};
  // Divides by the square of the girth: an ordinary figure tips by 4 degrees, one with a girth of
  // 2.6 by only about 0.6.
  figure->SetLocalEuler(jolt / (girth * girth));
  // Always returns to zero, so the figure must have no local rotation of its own at rest.
  engine::tween::RotateLocalTo(figure, Vec3(0), {.time = 0.22f, .ease = engine::Ease::InOutQuad});
}

// Keeps a health bar over a head and sets its size by the distance to the eye. The place and scale
// are worked out from scratch each frame, so nothing builds up.
class FloatOverHead : public engine::Component {
 public:
  FloatOverHead(const OverheadBarOptions& options, float naturalWidth, Ref<engine::Renderer> fill)
      : options_(options), fullScale_(options.width / naturalWidth), fill_(fill) {}

  void Start() override {
    eye_ = engine::FindWithTag("TargetToView");
    if (const auto skull = options_.head->Get<engine::CapsuleCollider>()) {
      crown_ = std::min(skull->radius * options_.head->WorldPose().scale.y, options_.headroom);
    }
  }

  void Animate() override {
    // Without an eye there is nothing to measure against, and a bar whose fill is fully
    // transparent is left where it was.
    if (!eye_ || fill_->color.a == 0) return;
    const Vec3 head = options_.head->Position();
    // With a range of 12, a head 6 away gives 0.5, so the bar is half as wide and looks the same
    // size as at 12. Beyond the range the share stays 1 and the bar shrinks with distance like
    // anything else.
    const float share =
        std::min(glm::distance(head, eye_->Position()) / options_.fullSizeRange, 1.f);
    // The gap over the crown shrinks with the bar, so that near or far it is as high on the screen.
    Owner()->SetPosition(head + engine::kUp * (crown_ + (options_.headroom - crown_) * share));
    // Has to be set before KeepInView, which halves whatever scale it finds.
    Owner()->SetLocalScale(Vec3(fullScale_ * share));
    if (options_.staysInView) KeepInView();
  }

 private:
  /// Brings it down from above the view, and halfway to the eye so that the body does not hide it.
  void KeepInView() {
    /// Height over depth, just under the HUD's top row.
    constexpr float kHighestSlope = 0.215f;
    // The bar's place as the eye sees it: y is the height and z the depth ahead.
    Vec3 seen = glm::inverse(eye_->Rotation()) * (Owner()->Position() - eye_->Position());
    // Leaves it alone when it is behind the eye or already low enough. This also keeps the slope
    // from being taken at a depth of zero or less.
    if (seen.z <= 0 || seen.y <= seen.z * kHighestSlope) return;
    // At a depth of 10 the bar is brought down to a height of 2.15.
    seen.y = seen.z * kHighestSlope;
    // Half the way and half the scale cancel out on the screen: the bar keeps its direction and
    // apparent size but is drawn nearer.
    Owner()->SetPosition(eye_->WorldPose().Apply(seen / 2.f));
    Owner()->SetLocalScale(Owner()->LocalScale() / 2.f);
  }

  OverheadBarOptions options_;
  float fullScale_;
  Ref<engine::Renderer> fill_;
  Ref<GameObject> eye_;
  /// From the middle of the head to its top.
  float crown_ = 0;
};

class GroundedShadow : public engine::Component {
 public:
  void Start() override { surfaces_ = {TaggedCollider("Ground"), TaggedCollider("Railroad")}; }

  void Animate() override {
    constexpr float kHighestLeap = 10;
    // The parent's position and not its own, which this method moves.
    const Vec3 above = Owner()->Parent()->Position();
    std::optional<Vec3> floor;
    for (const auto& surface : surfaces_) {
      const auto point = PointBelow(above, surface, kHighestLeap);
      // The higher surface wins, so the shadow lies on the railroad where that rises above the
      // ground. With the two at 0.2 and 0, it ends up at 0.23.
      if (point && (!floor || point->y > floor->y)) floor = point;
    }
    // With no surface found below, the shadow stays at the parent's own height.
    Owner()->SetPosition(floor.value_or(above) + engine::kUp * kShadowLift);
    // Set in world space on every frame, which undoes any lean that comes from the parent.
    Owner()->SetRotation(engine::kNoRotation);
  }

 private:
  std::array<Ref<engine::Collider>, 2> surfaces_;
};

}  // namespace

Ref<engine::ModelRenderer> AddFigure(Ref<GameObject> root, const std::string& model) {
  const auto figure = engine::AddModel(root->AddChild("Figure"), model, "Idle");
  figure->rim = kRimLight;
  return figure;
}

void AddMonsterBody(Monster& monster, const std::string& model, Physique physique) {
  const auto figure = AddFigure(monster.Owner(), model);
  monster.renderer = figure;
  monster.anim = figure->animator;
  monster.BodyShotPlaceHolder = engine::AddPoint(figure, "BodyPoint");
  monster.ThrowPosition = engine::AddPoint(figure, "ThrowPoint");

  const auto head = engine::AddPoint(figure, "HeadPoint");
  // The tag tells a hit on the head from one on a limb, whose parts are tagged "Body".
  head->name = head->tag = "Head";
  // Cancels the point's own scale, so the radius holds in the units of its parent: 0.19 at a scale
  // of 0.5 is stored as 0.38.
  head->Add<engine::SphereCollider>(physique.headRadius / head->LocalScale().x);
  monster.HeadShotPlaceHolder = head;
  AddLimbColliders(figure, physique.girth);

  // `physique` is captured by value because the parameter is gone when a hit comes. A hit that
  // leaves no HP causes no flinch.
  monster.onHit.Subscribe(&monster, [&monster, physique] {
    if (monster.HP > 0) Flinch(monster.renderer->Owner(), physique.girth);
  });
}

engine::Template FleshWound(engine::Template blood) {
  return WithSound(std::move(blood), {.name = "hit_flesh", .takes = 3, .reach = kEarshot});
}

engine::Template HeadWound() {
  return WithSound(effects::HeadShot, {.name = "hit_head", .reach = kEarshot});
}

OverheadBar AddOverheadBar(Ref<GameObject> parent, const HealthBarLayout& layout,
                           const OverheadBarOptions& options) {
  const Vec2 scale = layout.fullScale;
  const Vec2 picture{148, 17};
  const Vec2 rim{3, 3};

  OverheadBar bar{.whole = parent->AddChild("Health bar")};
  // The pieces are stretched by `scale` below, so the side rim is corrected to come out as thick
  // as the top one. At a scale of 2 by 1, the backing is 151 wide and becomes 302 against the
  // fill's 296: 3 on each side, as above and below.
  const Vec2 backing = picture + 2.f * rim * Vec2(scale.y / scale.x, 1);
  bar.background =
      kit::Stretched(bar.whole, {.size = backing, .color = {0.07f, 0.05f, 0.04f}})->Owner();
  bar.fill =
      kit::Stretched(bar.whole, {.size = picture, .sprite = "kit/bar_fill", .color = options.color})
          ->Owner();
  for (const auto& piece : {bar.background, bar.fill}) piece->SetLocalScale(layout.fullScale);
  // Gets the width after stretching, so that options.width is the true width of the bar at full
  // size. The fill's renderer is passed along for its transparency.
  bar.whole->Add<FloatOverHead>(options, picture.x * scale.x, bar.fill->Get<engine::Renderer>());
  return bar;
}

Ref<GameObject> AddShadow(Ref<GameObject> parent, float size) {
  const auto shadow = parent->AddChild("Shadow", engine::kUp * kShadowLift);
  shadow->Add<engine::BlobShadow>()->size = Vec2(size);
  return shadow;
}

Ref<GameObject> AddGroundedShadow(Ref<GameObject> parent, float size) {
  const auto shadow = AddShadow(parent, size);
  // From its first frame this replaces the fixed lift that AddShadow gave.
  shadow->Add<GroundedShadow>();
  return shadow;
}

}  // namespace game::scenes
