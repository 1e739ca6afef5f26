/*
 * Carries out the script commands that touch, type, tilt, wait and pause, and registers them by
 * name for the driver to call. Handlers read their words by position, return an empty answer on
 * success and throw when the target is missing or time runs out. Time moves only through the
 * session, so a handler that injects input itself steps a frame afterwards to let the game see it.
 */
#include <strings.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "tools/playtest/driver/command.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

constexpr double kDefaultPatience = 30;

Answer Wait(Session& session, const Words& words) {
  session.Wait(words.Number(0));
  return {};
}

Answer Until(Session& session, const Words& words) {
  const std::string& value = words.Text(1);
  const auto condition = words.OneOf<std::function<bool()>>(
      0, {{"scene", [&] { return engine::SceneName() == value; }},
          {"text", [&] { return ShowsText(value); }},
          {"has", [&] { return !ObjectsOfClass(value).empty(); }}});
  // The limit counts game seconds, not real ones: "until scene LoadGame 5" gives up after 5, and
  // without the third word after 30.
  if (!session.Until(condition, words.NumberOr(2, kDefaultPatience))) {
    throw std::runtime_error("gave up waiting for " + words.Text(0) + " \"" + value + '"');
  }
  return {};
}

Answer Tap(Session& session, const Words& words) {
  const size_t index = words.Has(1) ? words.Integer(1) : 0;
  // The wait comes before the lookup because it can run many frames, in which objects may move or
  // vanish.
  session.WaitOutTapLock();
  const auto objects = ObjectsOfClass(words.Text(0));
  // The index counts from zero: with two matches 1 is the last, and 2 throws.
  if (index >= objects.size()) throw std::runtime_error("there is no such " + words.Text(0));
  session.Tap(TapPoint(objects[index]));
  return {};
}

Answer TapText(Session& session, const Words& words) {
  session.WaitOutTapLock();
  for (const VisibleText& visible : VisibleTexts()) {
    // Case is ignored but the whole text has to match, so "play" finds "PLAY" and not "PLAY NOW".
    if (strcasecmp(visible.text.c_str(), words.Text(0).c_str()) != 0) continue;
    session.Tap(visible.rect.Centre());
    return {};
  }
  throw std::runtime_error('"' + words.Text(0) + "\" is not on the screen");
}

Answer Touch(Session& session, const Words& words) {
  using Event = void (*)(int, engine::Vec2);
  const auto event = words.OneOf<Event>(
      1, {{"down", [](int id, engine::Vec2 point) { engine::input::FingerDown(id, point); }},
          {"move", engine::input::FingerMove},
          {"up", engine::input::FingerUp}});
  session.Start();
  // The words run id, event, x, y, as in "touch 3 down 100 200". Each event is a command of its
  // own, so a script can hold one finger while it moves another.
  event(words.Integer(0), {words.Number(2), words.Number(3)});
  session.Step();
  return {};
}

Answer Type(Session& session, const Words& words) {
  engine::input::Type(words.Text(0));
  session.Step();
  return {};
}

Answer Back(Session& session, const Words&) {
  session.PressBack();
  return {};
}

Answer Tilt(Session& session, const Words& words) {
  session.Start();
  // Zero brings back the upright pose that the session starts with.
  engine::input::SetDeviceMotion({.hasAccelerometer = true, .gravity = {words.Number(0), -1, 0}});
  session.Step();
  return {};
}

template <bool Paused>
Answer SetPaused(Session& session, const Words&) {
  session.Start();
  session.App().SetPaused(Paused);
  return {};
}

}  // namespace

void AddInputCommands(Commands& commands) {
  commands.insert({{"wait", Wait},
                   {"until", Until},
                   {"tap", Tap},
                   {"tap-text", TapText},
                   {"touch", Touch},
                   {"type", Type},
                   {"tilt", Tilt},
                   {"back", Back},
                   {"pause", SetPaused<true>},
                   {"resume", SetPaused<false>}});
}

}  // namespace playtest
