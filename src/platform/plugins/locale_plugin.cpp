/*
 * Derives a language tag from the first of three environment variables that is set and not empty.
 */
#include "platform/plugins/locale_plugin.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

JavaValue CurrentLocale(JavaArguments) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* setting = std::getenv(variable);
    if (!setting || !*setting) continue;
    std::string locale = setting;
    // Without a "." or "@" the search gives npos and the whole text is kept: "C" stays "C".
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::ranges::replace(locale, '_', '-');
    return locale;
  }
  return {};
}

}  // namespace

JavaMethods LocalePlugin() { return {{"getCurrentLocaleString", CurrentLocale}}; }

}  // namespace platform
