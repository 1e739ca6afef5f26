#pragma once

#include <deque>

#include "art/workshop/sculpt/clay.h"
#include "engine/assets/model.h"

namespace art::sculpt {

/// Layers of clay that become one mesh. They shade each other, and what one hides of another for
/// good is left out.
class Sculpture {
 public:
  struct Finishing {
    /// Multiplies every layer's triangles.
    float detail = 1;
    /// The same for the coarse copy, which has no prints' outlines. 0 for no coarse copy.
    float coarseDetail = 0;
    /// How far off something still shades a surface.
    float shadeReach = 0.12f;
  };

  /// The reference lasts as long as the sculpture.
  Clay& Layer(Clay clay);
  Clay& Layer(Paint paint, Clay::Grain grain) { return Layer(Clay(paint, grain)); }

  /// A hard part, such as a buckle, that moves with `bone`. The coarse copy has only its
  /// coarseIndices.
  void Fit(engine::Mesh part, std::string bone);

  /// Throws if a bone that was named is not in `rig`. Clay that is On no bone goes with the first.
  engine::Mesh Finish(std::string name, const engine::Rig& rig, const Finishing& finishing) const;

 private:
  struct Fitting {
    engine::Mesh part;
    std::string bone;
  };

  std::deque<Clay> layers_;
  std::vector<Fitting> fittings_;
};

}  // namespace art::sculpt
