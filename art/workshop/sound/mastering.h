#pragma once

#include <functional>
#include <string>

#include "art/workshop/shelf.h"
#include "art/workshop/sound/track.h"

namespace art::sound {

struct Cut {
  /// Sets it in balance with the other sounds.
  float peak = 0.9f;
  /// A loop is kept as it is; anything else loses its silent tail and ends on silence.
  bool loops = false;
  /// Stored at half the rate, for what has no highs to lose.
  bool narrow = false;
};

void AddSound(Shelf& shelf, const std::string& name, Cut cut, std::function<Track()> recipe);

/// "`name`_1" to "`name`_`count`". The recipe is given the number.
void AddTakes(Shelf& shelf, const std::string& name, int count, Cut cut,
              const std::function<Track(int)>& recipe);

struct Stereo {
  Track left, right;

  /// `pan` runs from -1 at the left to 1.
  void Add(const Track& track, float at, float pan = 0);
};

/// A loop of `seconds`, in a hall that rings for `reverb`.
void AddMusic(Shelf& shelf, const std::string& name, float seconds, float reverb, float peak,
              std::function<Stereo()> recipe);

}  // namespace art::sound
