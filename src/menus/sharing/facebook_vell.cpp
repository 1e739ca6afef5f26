/*
 * Reads and writes the texts of the shared result in the platform's preferences, with one fixed
 * key for each text. Nothing is cached, so a getter returns what was last stored.
 */
#include "menus/sharing/facebook_vell.h"

#include "platform/preferences.h"

namespace game {
namespace {

using platform::Preferences;

// Saves after each text, so a change does not wait for a later save.
void Store(std::string_view key, std::string_view text) {
  Preferences::SetString(key, text);
  Preferences::Save();
}

}  // namespace

void FacebookVell::PostMessage(std::string_view msg) {
  // The hook takes no arguments, so the message is stored first for it to read. Without a hook the
  // message is only stored.
  SetMessage(msg);
  if (Post) Post();
}

std::string FacebookVell::Message() { return Preferences::GetString("Message"); }
void FacebookVell::SetMessage(std::string_view text) { Store("Message", text); }

std::string FacebookVell::Name() { return Preferences::GetString("Name"); }
void FacebookVell::SetName(std::string_view text) { Store("Name", text); }

std::string FacebookVell::Caption() { return Preferences::GetString("Caption"); }
void FacebookVell::SetCaption(std::string_view text) { Store("Caption", text); }

std::string FacebookVell::Description() { return Preferences::GetString("Description"); }
void FacebookVell::SetDescription(std::string_view text) { Store("Description", text); }

std::string FacebookVell::LastScene() {
  // Until a scene has been stored, this level's name is returned.
  return Preferences::GetString("LastScene", "Level_10_day");
}
void FacebookVell::SetLastScene(std::string_view text) { Store("LastScene", text); }

}  // namespace game
