/*
 * Answers questions about the running game and about its stored preferences. State, Find and
 * Census start the session first, so that a frame has run before they look; the preference
 * commands need no frame. Pref and Expect both read through Stored, so they see a value in the
 * same form.
 */
#include <csignal>

#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "menus/menu_controller.h"
#include "platform/preferences.h"
#include "tools/playtest/driver/command.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

using platform::Preferences;

Answer State(Session& session, const Words&) {
  session.Start();
  Answer texts = Answer::array();
  for (const VisibleText& visible : VisibleTexts()) {
    // The numbers are left, bottom or top as the rect's minimum has it, then width and height: a
    // minimum of (10.4, 20.6) and a size of (99.7, 30.2) give 10, 21, 100, 30.
    const glm::ivec4 rect = glm::round(engine::Vec4(visible.rect.min, visible.rect.Size()));
    texts.push_back({{"text", visible.text}, {"rect", {rect.x, rect.y, rect.z, rect.w}}});
  }
  return {{"scene", engine::SceneName()},
          {"frame", engine::time::Frame()},
          {"timeScale", engine::time::Scale()},
          {"tutorialPage", game::MenuController::TutorialPage()},
          {"texts", texts}};
}

Answer Find(Session& session, const Words& words) {
  session.Start();
  Answer objects = Answer::array();
  for (const auto& object : ObjectsOfClass(words.Text(0))) {
    const engine::Vec3 position = object->Position();
    const auto point = ScreenPoint(*object);
    // An object without a point on the screen is still listed, with a null for "screen".
    objects.push_back({{"name", object->name},
                       {"position", {position.x, position.y, position.z}},
                       {"screen", point ? Answer{point->x, point->y} : Answer()}});
  }
  return {{"objects", objects}};
}

Answer Census(Session& session, const Words&) {
  session.Start();
  const engine::Census census = engine::TakeCensus();
  return {{"objects", census.objects},   {"components", census.components},
          {"routines", census.routines}, {"delayedCalls", census.delayedCalls},
          {"tweens", census.tweens},     {"subscriptions", census.subscriptions}};
}

Answer Stored(const std::string& key) {
  const auto value = Preferences::Find(key);
  // A missing key gives null, which differs from an empty string.
  return value ? std::visit([](const auto& held) { return Answer(held); }, *value) : Answer();
}

Answer Pref(Session&, const Words& words) {
  const std::string& key = words.Text(0);
  if (words.Has(1)) {
    // The look of the word decides the stored type: 50 is kept as an integer, 50x as a string.
    words.IsInteger(1) ? Preferences::SetInt(key, words.Integer(1))
                       : Preferences::SetString(key, words.Text(1));
    Preferences::Save();
  }
  // Read back from the store, so after a write the answer shows what was kept.
  return {{"value", Stored(key)}};
}

/// Kills the game with SIGKILL right after its next `count` commits, wherever it is.
Answer DieAfterCommits(Session&, const Words& words) {
  // Static because the callback runs after this function has returned. Giving the command again
  // restarts the count. With 2, the first commit leaves 1 and the second kills.
  static int left;
  left = words.Integer(0);
  Preferences::AfterEachCommit([] {
    if (--left == 0) raise(SIGKILL);
  });
  return {};
}

Answer Expect(Session&, const Words& words) {
  const Answer stored = Stored(words.Text(0));
  // A stored float is compared with the word narrowed to float, because 0.1 as a double does not
  // equal 0.1f. Other numbers compare by value, so an integer 5 matches "5". A missing key is
  // null, matches no text, and throws.
  const bool matches = stored.is_number_float() ? stored == float(words.Number(1))
                       : stored.is_number()     ? stored == words.Number(1)
                                                : stored == words.Text(1);
  if (!matches) throw std::runtime_error(words.Text(0) + " is " + stored.dump());
  return {};
}

}  // namespace

void AddReadingCommands(Commands& commands) {
  commands.insert({{"state", State},
                   {"find", Find},
                   {"census", Census},
                   {"pref", Pref},
                   {"expect", Expect},
                   {"die-after-commits", DieAfterCommits}});
}

}  // namespace playtest
