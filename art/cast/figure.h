#pragma once

#include "art/workshop/rig/motion.h"
#include "art/workshop/sculpt/sculpture.h"
#include "art/workshop/shapes/shape.h"

namespace art::cast {

using engine::Rgb;
using engine::Vec3;
using rig::Side;

/// Girths are shares of an ordinary man's.
struct Physique {
  /// Everything is made at human size, and scaled by this when the model is built.
  float size = 1;
  float chest = 1;
  float belly = 1;
  float arms = 1;
  float legs = 1;
  rig::Skeleton::Build bones;
};

/// A character on its way to being a model with the mesh "Body" and the points "HeadPoint",
/// "BodyPoint" and "ThrowPoint".
class Figure {
 public:
  /// Whether a hard part is large enough to be worth drawing in the distance.
  enum class Seen { Near, Far };

  const Physique physique;
  const rig::Skeleton skeleton;

  Figure(const Physique& physique, const sculpt::Sculpture::Finishing& finishing);

  sculpt::Clay& Layer(sculpt::Clay clay) { return body_.Layer(std::move(clay)); }
  sculpt::Clay& Layer(sculpt::Paint paint, sculpt::Clay::Grain grain) {
    return body_.Layer(paint, grain);
  }

  /// `part` is in the space `space`, and moves with `bone`.
  void Fit(const shapes::Shape& part, const std::string& bone, Seen seen = Seen::Near,
           const engine::Pose& space = {});
  /// As Fit, in the head's space.
  void FitToHead(const shapes::Shape& part, const std::string& bone = "Skull",
                 Seen seen = Seen::Near);
  /// Lays `part`, which faces +z, on `clay` at the point `on` of its surface.
  void Pin(const shapes::Shape& part, const sculpt::Clay& clay, Vec3 on, Seen seen = Seen::Near);
  /// A part with a mesh of its own, so that it can be hidden.
  void FitApart(std::string mesh, const shapes::Shape& part, const std::string& bone);

  void AddPoint(std::string name, Vec3 at, std::string bone);
  /// `clip` gives the state's name and what follows it; `rate` is in frames a second.
  void AddState(engine::Clip clip, const rig::Motion& motion, float rate);

  engine::Model Build() const;

 private:
  sculpt::Sculpture::Finishing finishing_;
  sculpt::Sculpture body_;
  engine::Model model_;
};

}  // namespace art::cast
