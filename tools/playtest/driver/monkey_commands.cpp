#include "engine/core/time.h"
#include "tools/playtest/driver/command.h"
#include "tools/playtest/driver/monkey.h"

namespace playtest {
namespace {

/// Each monkey of a run throws other dice, and the same ones when the run is repeated.
Monkey LetLoose(Session& session) {
  session.ignoresQuit = true;
  session.App().SetPaused(false);
  return {session, session.Seed() << 32 | uint64_t(engine::time::Frame())};
}

Answer Play(Session& session, const Words& words) {
  Monkey monkey = LetLoose(session);
  monkey.Play(words.Number(0));
  return {{"scenes", monkey.ScenesVisited()}};
}

Answer Escape(Session& session, const Words&) {
  LetLoose(session).Escape();
  return {};
}

}  // namespace

void AddMonkeyCommands(Commands& commands) {
  commands.insert({{"monkey", Play}, {"escape", Escape}});
}

}  // namespace playtest
