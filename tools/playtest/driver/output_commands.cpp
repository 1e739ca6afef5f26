/*
 * Turns what the game shows, plays and costs into files and numbers. Shot and Profile draw through
 * the session's graphics, which come into being on first use, while Listen records as the session
 * steps. Profile times updates and draws apart and sums each up with Percentiles.
 */
#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/screen.h"
#include "tools/playtest/driver/command.h"

namespace playtest {
namespace {

namespace screen = engine::screen;

/// With a scale, as a window without a graphics card shows it, the world's view at that scale.
Answer Shot(Session& session, const Words& words) {
  session.Start();
  std::optional<float> scale;
  if (words.Has(1)) scale = float(words.Number(1));
  // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
  if (scale && !(*scale >= 0.1f && *scale <= 1)) throw std::invalid_argument("a scale is 0.1 to 1");
  engine::WritePng(session.Graphics().Capture(screen::Width(), screen::Height(), scale),
                   words.Text(0));
  return {};
}

Answer Listen(Session& session, const Words& words) {
  const engine::Sound sound = session.Listen(words.Number(0));
  // The file is optional; the levels are returned either way.
  if (words.Has(1)) engine::WriteWav(sound, words.Text(1));

  double peak = 0;
  double energy = 0;
  for (int16_t sample : sound.samples) {
    // The lowest sample, -32768, comes out slightly beyond -1, so the peak can pass 1 by a hair.
    const double level = double(sample) / INT16_MAX;
    peak = std::max(peak, std::abs(level));
    // Adds up the mean square: samples at 0.5 and -0.5 give 0.125 + 0.125 = 0.25, whose root is
    // 0.5. Dividing inside the loop leaves a recording without samples at 0.
    energy += level * level / double(sound.samples.size());
  }
  return {{"peak", peak}, {"rms", std::sqrt(energy)}};
}

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

Answer Percentiles(std::vector<double> times) {
  std::ranges::sort(times);
  const auto at = [&](size_t percent) {
    // Of 200 sorted times, p50 is the one at index 100 and p99 the one at 198, rounded to three
    // decimals. There has to be at least one time, which Profile's check on the frame count
    // ensures.
    return std::round(times[times.size() * percent / 100] * 1000) / 1000;
  };
  return {{"p50", at(50)}, {"p99", at(99)}};
}

Answer Profile(Session& session, const Words& words) {
  const int frames = words.Integer(0);
  if (frames < 1) throw std::invalid_argument("it takes a frame at least");
  session.Start();
  engine::Graphics& graphics = session.Graphics();
  engine::Graphics::Stats most;
  std::vector<double> scales;
  const auto draw = [&] {
    // Noted before the draw and outside the graphics' own work, one entry for each drawn frame.
    scales.push_back(graphics.WorldScale());
    const auto stats = graphics.Draw(screen::Width(), screen::Height());
    graphics.Finish();
    most.triangles = std::max(most.triangles, stats.triangles);
    most.drawCalls = std::max(most.drawCalls, stats.drawCalls);
  };
  // A window would have drawn the scene's first frame, with its uploads, long ago.
  draw();
  // Forgets the first draw's counts, and the line below its scale, so that neither shows in the
  // results.
  most = {};

  scales.clear();

  std::vector<double> updates, draws;
  for (int i = 0; i < frames; ++i) {
    updates.push_back(Milliseconds([&] { session.Step(); }));
    draws.push_back(Milliseconds(draw));
    // Reports the whole frame's cost: 4 ms of update and 9 ms of drawing are recorded as 13.
    graphics.Record(updates.back() + draws.back());
  }
  return {{"updateMs", Percentiles(updates)},
          {"drawMs", Percentiles(draws)},
          {"scale", {{"p50", Percentiles(scales)["p50"]}, {"min", std::ranges::min(scales)}}},
          {"triangles", most.triangles},
          {"drawCalls", most.drawCalls}};
}

}  // namespace

void AddOutputCommands(Commands& commands) {
  commands.insert({{"shot", Shot}, {"listen", Listen}, {"profile", Profile}});
}

}  // namespace playtest
