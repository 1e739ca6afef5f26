/*
 * Models one material as an ordered list of strokes that is replayed at each query. The shaping
 * calls record a stroke and adjust the bounds where needed; Distance runs through the strokes to
 * give a signed distance, negative inside. PaintAt replays the marks in the same way, and PullsAt
 * reads back the bones that On attached to added forms.
 */
#include "art/workshop/sculpt/clay.h"

#include <algorithm>
#include <stdexcept>

namespace art::sculpt {
namespace {

// Where the two differ by less than `blend`, the result dips below both, by at most `blend / 4`
// where they are equal. A blend of 0 gives the plain minimum and never reaches the division.
float SmoothMin(float a, float b, float blend) {
  const float overlap = blend - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

Paint Mix(const Paint& a, const Paint& b, float share) {
  using engine::Lerp;
  return {Lerp(a.color, b.color, share), Lerp(a.gloss, b.gloss, share), Lerp(a.glow, b.glow, share),
          Lerp(a.grime, b.grime, share), Lerp(a.tint, b.tint, share)};
}

}  // namespace

Paint Paint::Shaded(float brightness) const {
  Paint shaded = *this;
  shaded.color = {color.r * brightness, color.g * brightness, color.b * brightness};
  return shaded;
}

Clay& Clay::At(const engine::Pose& pose) {
  placement_ = pose;
  return *this;
}

Clay& Clay::On(std::string bone) {
  bone_ = std::move(bone);
  return *this;
}

Clay& Clay::Add(Form form, float blend) {
  bounds_ = bounds_.With(form.bounds.Grown(blend / 2));
  strokes_.push_back({Tool::Add, std::move(form), blend, bone_});
  return *this;
}

Clay& Clay::Cut(Form form, float blend) {
  strokes_.push_back({Tool::Cut, std::move(form), blend});
  return *this;
}

Clay& Clay::Keep(Form form, float blend) {
  bounds_ = bounds_.Within(form.bounds);
  strokes_.push_back({Tool::Keep, std::move(form), blend});
  return *this;
}

Clay& Clay::Wrinkle(float depth, Vec3 size) {
  bounds_ = bounds_.Grown(depth);
  strokes_.push_back({Tool::Wrinkle, {[=](Vec3 p) { return depth * Noise(p / size); }}});
  return *this;
}

Clay& Clay::Stain(Form form, Paint paint, float fade, float strength) {
  marks_.push_back({std::move(form), paint, fade, strength});
  return *this;
}

Clay& Clay::Print(Form form, Paint paint) { return Stain(std::move(form), paint, 0); }

Vec3 Clay::Touch(Vec3 point, Vec3 direction) const {
  // Long enough to start before the bounds and end past them, wherever `point` lies.
  const float span = glm::distance(bounds_.low, bounds_.high) + bounds_.DistanceTo(point);
  direction = glm::normalize(direction);
  for (float along = -span; along < span;) {
    const float distance = Distance(point + direction * along);
    if (distance < grain_.cell / 10) return point + direction * along;
    // Blends, wrinkles and eggs give only approximate distances, so a full step could jump through
    // the surface.
    along += distance * 0.7f;
  }
  throw std::invalid_argument("the line misses the clay");
}

Form Clay::Shape() const {
  return {[clay = *this](Vec3 p) { return clay.Distance(p); }, bounds_};
}

float Clay::Distance(Vec3 point) const {
  float distance = Bounds::kFar;
  for (const auto& [tool, form, blend, bone] : strokes_) {
    auto isWithin = [&, &form = form](float reach) {
      // Skips forms too far off to change the result. The reach is held at 0 or more because a
      // point deep in the clay has a negative distance, yet a form whose box holds it must still
      // count.
      return form.bounds.DistanceTo(point) <= std::max(reach, 0.f);
    };
    if (tool == Tool::Add && isWithin(distance + blend)) {
      distance = SmoothMin(distance, form(point), blend);
    } else if (tool == Tool::Cut && isWithin(blend - distance)) {
      // Cutting is a union with the signs turned: with no blend, a point 0.05 inside the clay and
      // 0.02 inside the form comes out at 0.02, outside.
      distance = -SmoothMin(-distance, form(point), blend);
    } else if (tool == Tool::Keep) {
      distance = -SmoothMin(-distance, -form(point), blend);
    } else if (tool == Tool::Wrinkle) {
      distance -= form(point);
    }
  }
  return distance;
}

std::vector<Form> Clay::Prints() const {
  std::vector<Form> prints;
  for (const Mark& mark : marks_) {
    if (mark.fade == 0) prints.push_back(mark.form);
  }
  return prints;
}

Paint Clay::PaintAt(Vec3 point, uint32_t prints) const {
  Paint paint = paint_;
  for (const Mark& mark : marks_) {
    if (mark.fade > 0) {
      const float cover = 1 - glm::smoothstep(-mark.fade / 2, mark.fade / 2, mark.form(point));
      paint = Mix(paint, mark.paint, cover * mark.strength);
      continue;
    }
    // The lowest bit belongs to the first of Prints(). With binary 10 only the second print
    // applies; stains use up no bit.
    if (prints & 1) paint = mark.paint;
    prints >>= 1;
  }
  return paint;
}

std::vector<Clay::Pull> Clay::PullsAt(Vec3 point) const {
  std::vector<Pull> pulls;
  for (const Stroke& stroke : strokes_) {
    if (stroke.tool != Tool::Add) continue;
    const float nearness = -stroke.form(point);
    auto known = std::ranges::find_if(pulls, [&](Pull pull) { return *pull.bone == stroke.bone; });
    if (known == pulls.end()) {
      // Points into `strokes_`, so a pull is valid only until the clay is changed or destroyed.
      pulls.push_back({&stroke.bone, nearness});
    } else {
      known->weight = std::max(known->weight, nearness);
    }
  }
  std::ranges::stable_sort(pulls, std::greater(), &Pull::weight);
  const float nearest = pulls.at(0).weight;
  for (Pull& pull : pulls) {
    // With a suppleness of 0.02, a bone 0.02 farther off than the nearest weighs 0.5, and one 0.04
    // farther weighs 0. The weights are not made to add up to 1.
    pull.weight = 1 - glm::smoothstep(0.f, 2 * grain_.suppleness, nearest - pull.weight);
  }
  return pulls;
}

}  // namespace art::sculpt
