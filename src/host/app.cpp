/*
 * Brings the game up, steps it and shuts it down. The constructor applies the clock, resources and
 * network before it checks the install, opens the preferences and asks for the first scene. Each
 * unpaused step then polls HTTP, runs a frame, advances the advertisements and saves, in that
 * order.
 */
#include "host/app.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/asset_folder.h"
#include "engine/assets/contents.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "engine/widgets/typeface.h"
#include "platform/ad_network/ad_network.h"
#include "platform/calendar.h"
#include "platform/http.h"
#include "platform/memory.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "scenes/catalogue.h"
#include "scenes/loader/notice.h"

namespace host {
namespace {

/// A file that would stop a scene halfway is better found before the first one.
void CheckInstall() {
  if (const auto damage = engine::FindDamagedAsset(engine::AssetFolder())) {
    throw std::runtime_error(*damage);
  }
  // The typefaces are asked for just to make an unreadable one throw here, where its error can be
  // reworded for the player.
  for (const auto font : {engine::Font::Heading, engine::Font::Typed, engine::Font::TypedBold}) {
    try {
      engine::Typeface::Of(font);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(
          fmt::format("The game cannot start: {}. Installing it again mends it.", error.what()));
    }
  }
}

}  // namespace

using platform::Calendar;
using platform::Preferences;

App::App(const Options& options) {
  platform::ReturnLargeBlocksWhenFreed();
  if (!options.clock.empty()) {
    const auto start = Calendar::Parse(options.clock);
    if (!start) throw std::runtime_error("give the clock as \"2026-03-02 10:00:00\"");
    Calendar::Set(*start);
  }
  if (!options.resources.empty()) platform::Resources::SetOverlay(options.resources);
  platform::System::OverrideReachability(options.network);
  platform::System::SetEditor(options.editor);
  CheckInstall();
  Preferences::Open(options.dataFolder);

  engine::screen::SetSize(options.width, options.height);
  engine::Dice() = engine::Random(options.seed);
  game::scenes::RegisterAll();
  engine::LoadScene(game::scenes::kFirstScene);
}

App::~App() {
  // Objects hear of the quit while they still exist, and the preferences close last, so that both
  // calls can still write to them.
  engine::NotifyQuit();
  engine::DestroyAll();
  Preferences::Close();
}

void App::Step(float realSeconds) {
  Calendar::Advance(realSeconds);
  // The calendar has already moved, so time spent paused still counts on the clock.
  if (paused_) return;
  platform::PollHttp();
  engine::StepFrame(realSeconds);
  platform::ads::AdNetwork::Advance(realSeconds);
  Preferences::Save();
  // What went wrong before the first scene is the start's notice; this is what went wrong since.
  if (const std::string news = Preferences::TakeNews(); !news.empty()) {
    game::scenes::ShowNoticeOver(news);
  }
}

float App::FrameTime() { return 1.f / float(engine::time::TargetFrameRate()); }

void App::SetPaused(bool paused) {
  // Stores the new state and compares the old one, so a repeated call notifies nobody.
  if (std::exchange(paused_, paused) == paused) return;
  paused ? engine::NotifyPause() : engine::NotifyResume();
  // A paused Step returns before its own save, so changes made on pausing are saved here.
  Preferences::Save();
}

}  // namespace host
