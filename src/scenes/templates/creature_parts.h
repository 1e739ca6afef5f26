#pragma once

#include <string>

#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"

namespace game {
class Monster;
struct HealthBarLayout;
}  // namespace game

// The pieces that zombies, bosses, mercenaries and props are put together from.
namespace game::scenes {

/// A character's model, rim-lit and idling, on a new child of `root`.
engine::Ref<engine::ModelRenderer> AddFigure(engine::Ref<engine::GameObject> root,
                                             const std::string& model);

struct Physique {
  float headRadius = 0.19f;
  /// The thickness of its trunk and limbs, against an ordinary man's.
  float girth = 1;
};
/// Gives `monster` its figure, the points that its rules need, and hit colliders on its bones.
void AddMonsterBody(Monster& monster, const std::string& model, Physique physique);

/// The blood of a hit, with its sound.
engine::Template FleshWound(engine::Template blood);
engine::Template HeadWound();

struct OverheadBar {
  engine::Ref<engine::GameObject> whole;
  engine::Ref<engine::GameObject> fill;
  engine::Ref<engine::GameObject> background;
};
struct OverheadBarOptions {
  /// The point that it floats over, and by how much.
  engine::Ref<engine::GameObject> head;
  float headroom = 0.3f;
  /// In metres. From closer than `fullSizeRange` it shrinks, so as to grow no more on the screen.
  float width = 0.66f;
  float fullSizeRange = 12;
  engine::Color color;
  /// For one who towers over the player at close quarters.
  bool staysInView = false;
};
/// A full health bar, for a rule that draws it by `layout`.
OverheadBar AddOverheadBar(engine::Ref<engine::GameObject> parent, const HealthBarLayout& layout,
                           const OverheadBarOptions& options);

engine::Ref<engine::GameObject> AddShadow(engine::Ref<engine::GameObject> parent, float size);
/// One that stays flat on the ground while `parent` leans or leaps.
engine::Ref<engine::GameObject> AddGroundedShadow(engine::Ref<engine::GameObject> parent,
                                                  float size);

}  // namespace game::scenes
