#pragma once

#include <string>
#include <vector>

#include "art/workshop/sculpt/form.h"

namespace art::sculpt {

/// How a surface looks. All but the colour run from 0 to 1.
struct Paint {
  engine::Color color;
  float gloss = 0;
  float glow = 0;
  float grime = 0.5f;
  /// How much of a renderer's tint it takes.
  float tint = 1;

  Paint Shaded(float brightness) const;
};

/// One material of a sculpture, such as a coat. Forms are added and cut in order, and melt into
/// what is there over the distance `blend`; paint goes on in order too.
class Clay {
 public:
  struct Grain {
    /// Before Print adds its own.
    int triangles = 300;
    /// Nothing thinner than about two cells survives.
    float cell = 0.01f;
    /// The distance over which one bone's pull gives way to the next one's.
    float suppleness = 0.02f;
  };
  struct Pull {
    const std::string* bone;
    float weight;
  };

  Clay(Paint paint, Grain grain) : paint_(paint), grain_(grain) {}

  /// Puts the space that its forms are given in at `pose`, whose scale must be even.
  Clay& At(const engine::Pose& pose);
  /// What is added from now on moves with `bone`.
  Clay& On(std::string bone);
  Clay& Add(Form form, float blend = 0);
  Clay& Cut(Form form, float blend = 0);
  /// Cuts away all that lies outside `form`.
  Clay& Keep(Form form, float blend = 0);
  /// Folds `depth` deep and about `size` across, over all that is there so far.
  Clay& Wrinkle(float depth, Vec3 size);

  /// Paint that fades out over `fade` around the outline of `form`.
  Clay& Stain(Form form, Paint paint, float fade, float strength = 1);
  /// Paint that ends sharply at the outline of `form`. It costs triangles.
  Clay& Print(Form form, Paint paint);

  /// Where the line through `point` first meets it, travelling along `direction`. Throws on a miss.
  Vec3 Touch(Vec3 point, Vec3 direction = {0, 0, -1}) const;

  const engine::Pose& Placement() const { return placement_; }
  const Grain& GrainOf() const { return grain_; }

  // These are all in its own space.
  const Bounds& Extent() const { return bounds_; }
  Form Shape() const;
  float Distance(Vec3 point) const;
  std::vector<Form> Prints() const;
  /// `prints` has a bit for each of Prints() that covers the point.
  Paint PaintAt(Vec3 point, uint32_t prints) const;
  /// Strongest first; the strongest weighs 1.
  std::vector<Pull> PullsAt(Vec3 point) const;

 private:
  enum class Tool { Add, Cut, Keep, Wrinkle };
  struct Stroke {
    Tool tool;
    Form form;
    float blend;
    std::string bone;
  };
  struct Mark {
    Form form;
    Paint paint;
    /// 0 for a print.
    float fade;
    float strength;
  };

  Paint paint_;
  Grain grain_;
  engine::Pose placement_;
  std::string bone_;
  Bounds bounds_{Vec3(Bounds::kFar), Vec3(-Bounds::kFar)};
  std::vector<Stroke> strokes_;
  std::vector<Mark> marks_;
};

}  // namespace art::sculpt
