/*
 * Turns Java's calls about channels and notifications into changes to one JSON file. A handler
 * builds a record or an id and gives Edit a function that changes the list it names. Edit reads
 * the whole file, applies the function and writes the result back, so no state is held here
 * between calls.
 */
#include "platform/plugins/notifications_plugin.h"

#include <nlohmann/json.hpp>

#include "platform/data_folder.h"
#include "platform/json.h"

namespace platform {
namespace {

using Json = nlohmann::json;

/// No notification is ever shown, so none has started the app.
constexpr int kNoStartNotification = -1;

/// Changes one of the file's two lists. What cannot be read starts empty.
JavaValue Edit(const char* list, const std::function<void(Json&)>& change) {
  const std::string before = DataFolder::ReadText(kNotificationsFile).value_or("");
  Json file = ParseJson(before).value_or(Json());
  // Must come before the lookup below, since operator[] with a text key throws on an array or a
  // number.
  if (!file.is_object()) file = Json::object();
  // Looking up a missing list adds it as null, which is no object either and so becomes an empty
  // one.
  if (!file[list].is_object()) file[list] = Json::object();
  change(file[list]);

  const std::string after = WriteJson(file, JsonLayout::Indented);
  // Comparing the texts spares a write when nothing changed, such as when an id that is not
  // pending is cleared.
  if (after != before) DataFolder::WriteText(kNotificationsFile, after);
  return {};
}

// T sets both the type read from the Java object and the JSON type stored, so callers group their
// fields by type.
template <class T>
void Copy(const JavaObject& data, std::initializer_list<const char*> fields, Json& record) {
  for (const char* field : fields) record[field] = data.Get<T>(field);
}

const JavaObject& DataIn(JavaArguments arguments) {
  return *JavaArgument<std::shared_ptr<JavaObject>>(arguments, 0);
}

JavaValue CreateChannel(JavaArguments arguments) {
  const JavaObject& data = DataIn(arguments);
  Json record;
  Copy<std::string>(data, {"displayName", "description", "customSound"}, record);
  Copy<int>(data, {"importance"}, record);
  Copy<bool>(data, {"soundEnabled", "vibrating"}, record);
  return Edit("channels", [&](Json& channels) { channels[data.Get<std::string>("id")] = record; });
}

JavaValue Schedule(JavaArguments arguments) {
  const JavaObject& data = DataIn(arguments);
  Json record;
  Copy<std::int64_t>(data, {"millisToFire", "millisToRepeat"}, record);
  Copy<std::string>(
      data, {"status", "title", "content", "iconName", "channelId", "customSoundName"}, record);
  Copy<bool>(data, {"clearPreviousNotifications", "vibration", "soundEnabled"}, record);
  // JSON keys are text, so 7 is filed under "7". Clear has to form its key in the same way to find
  // the record.
  const std::string id = std::to_string(data.Get<int>("id"));
  return Edit("pending", [&](Json& pending) { pending[id] = record; });
}

JavaValue Clear(JavaArguments arguments) {
  const std::string id = std::to_string(JavaArgument<int>(arguments, 0));
  return Edit("pending", [&](Json& pending) { pending.erase(id); });
}

JavaValue ClearAll(JavaArguments) {
  // Clearing a JSON object leaves an empty object, so the list keeps its type.
  return Edit("pending", [](Json& pending) { pending.clear(); });
}

}  // namespace

JavaMethods NotificationsPlugin() {
  return {{"_init", [](JavaArguments) { return JavaValue(); }},
          {"_getCurrNum", [](JavaArguments) { return kNoStartNotification; }},
          {"_createChannel", CreateChannel},
          {"_scheduleNotification", Schedule},
          {"_clear", Clear},
          {"_clearAll", ClearAll}};
}

}  // namespace platform
