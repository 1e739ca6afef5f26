/*
 * Passes a message on in one of two ways, chosen by whether there is a recipient: as a mailto
 * address for the system to open, or as clipboard text, which leaves the subject out.
 */
#include "platform/plugins/share_plugin.h"

#include <fmt/format.h>

#include "platform/address.h"
#include "platform/system.h"

namespace platform {
namespace {

/// Mail apps want the "@" as it is.
std::string EncodeRecipient(std::string_view recipient) {
  // The last "@" divides name from domain, and an earlier one is encoded: "a@b@c" becomes
  // "a%40b@c".
  const size_t at = recipient.rfind('@');
  if (at == recipient.npos) return PercentEncode(recipient);
  return PercentEncode(recipient.substr(0, at)) + '@' + PercentEncode(recipient.substr(at + 1));
}

JavaValue Share(JavaArguments arguments) {
  const auto& recipient = JavaArgument<std::string>(arguments, 0);
  const auto& subject = JavaArgument<std::string>(arguments, 1);
  const auto& message = JavaArgument<std::string>(arguments, 2);
  if (recipient.empty()) {
    System::CopyToClipboard(message);
  } else {
    // Encoding keeps an "&" in the subject or message from starting another field.
    System::OpenAddress(fmt::format("mailto:{}?subject={}&body={}", EncodeRecipient(recipient),
                                    PercentEncode(subject), PercentEncode(message)));
  }
  return {};
}

}  // namespace

JavaMethods ShareIntentPlugin() {
  return {{"share", Share}, {"canShare", [](JavaArguments) { return true; }}};
}

}  // namespace platform
