/*
 * Checks the small services around the game: opening addresses, the calendar, JSON, the data
 * folder and the bridge to Java classes. Most tests hand a service a row of acceptable and
 * unacceptable inputs and check that the latter are refused in its own way, by a false, an empty
 * result, a fallback or an exception. The calendar, the data folder and the Java classes keep
 * static state, so what a test sets there outlasts its own objects.
 */
#include "platform/system.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/address.h"
#include "platform/calendar.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/java_bridge.h"
#include "platform/json.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(Addresses, OnlyWebMailAndStoreAddressesAreOpened) {
  // The scheme is matched whatever its case, and the address is passed on unchanged, shell
  // characters included.
  for (const char* address :
       {"http://a.test", "HTTPS://a.test/?q=$(x);y", "mailto:a@b.test", "market://details?id=a"}) {
    EXPECT_TRUE(System::OpenAddress(address));
    EXPECT_EQ(System::LastOpenedAddress(), address);
  }
  // Several of these come close to a good address: a longer scheme, a leading space, a space
  // before an option, and a line break that would add a mail header.
  for (const char* address : {"", "file:///etc/passwd", "javascript:x", "--help", "/bin/sh",
                              "httpx://a", " http://a", "http://a --flag", "mailto:a\nbcc:b"}) {
    EXPECT_FALSE(System::OpenAddress(address)) << address;
    EXPECT_NE(System::LastOpenedAddress(), address);
  }
  EXPECT_EQ(PercentEncode("a b&c=\xc3\xa9\n"), "a%20b%26c%3D%C3%A9%0A");
}

TEST(Calendar, FollowsTheFramesOverMidnightOnceSet) {
  Calendar::Set(*Calendar::Parse("2028-02-28 23:59:00"));
  EXPECT_EQ(Calendar::TodayStamp(), "2028-02-28 00:00:00");
  // 3660 frames of a sixtieth are 61 seconds, which leads from 23:59:00 to one second past
  // midnight. 2028 is a leap year, so the next day is the 29th.
  for (int frame = 0; frame < 61 * 60; ++frame) Calendar::Advance(1.0 / 60);
  EXPECT_EQ(Calendar::Format(Calendar::Now()), "2028-02-29 00:00:01");
}

TEST(Calendar, ReadsTheSystemsClockInTheLocalZone) {
  // In this notation the sign is the reverse of the usual one: -5:30 lies five and a half hours
  // ahead of universal time.
  setenv("TZ", "AAA-5:30", 1);
  tzset();
  const auto universal = std::chrono::system_clock::now().time_since_epoch();
  EXPECT_EQ(
      std::chrono::round<std::chrono::minutes>(Calendar::Now().time_since_epoch() - universal),
      5h + 30min);
}

TEST(Calendar, ATextThatIsNoDateCountsAsTheEarliest) {
  for (const char* text : {"", "2026-03-02", "2026-02-30 10:00:00", "2026-03-02 24:00:00",
                           "2026-03-02 10:00:00 ", "2026-03-02 -1:00:00"}) {
    EXPECT_EQ(Calendar::Format(Calendar::ParseOrEarliest(text)), "0001-01-01 00:00:00") << text;
  }
}

TEST(Json, RefusesHostileDocumentsWithoutThrowing) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  for (const std::string& text : {nested(kMaxJsonDepth + 1), nested(500'000), std::string("1e999"),
                                  std::string("\"\xff\""), std::string("{\"a\":"), std::string()}) {
    EXPECT_FALSE(ParseJson(text).has_value()) << text.substr(0, 20);
  }
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)).has_value());
  // Brackets inside a string are text and add no depth, and the escaped quote before them does not
  // end the string.
  EXPECT_TRUE(ParseJson("\"\\\"" + nested(100) + "\"").has_value());
  EXPECT_EQ(WriteJson({{"a", "\xff"}}), "{\"a\":\"\uFFFD\"}");
}

TEST(DataFolder, KeepsFilesInsideItself) {
  // No folder is open yet, so there is nowhere to write.
  EXPECT_FALSE(DataFolder::WriteText("/Notes/a.txt", "lost"));
  const TemporaryFolder folder;
  DataFolder::Open(folder.Path());
  EXPECT_TRUE(DataFolder::WriteText("/Notes/a.txt", "kept"));
  EXPECT_EQ(ReadFile(folder.Path() / "Notes/a.txt"), "kept");
  EXPECT_EQ(DataFolder::ReadText("Notes/a.txt"), "kept");
  // A folder is no text, and gives no value instead of an error.
  EXPECT_EQ(DataFolder::ReadText("Notes"), std::nullopt);
}

TEST(JavaBridge, CarriesObjectsAndThrowsOnAWrongNameOrType) {
  JavaClass::Define("test.Letter");
  JavaClass::Define("test.Post",
                    {{"read", [](JavaArguments arguments) {
                        return JavaArgument<std::shared_ptr<JavaObject>>(arguments, 0)
                            ->Get<std::string>(JavaArgument<std::string>(arguments, 1));
                      }}});
  const JavaClass post("test.Post");
  const auto letter = JavaClass("test.Letter").New();
  letter->Set("title", "Orders");

  EXPECT_EQ(post.CallStatic<std::string>("read", letter, "title"), "Orders");
  // The calls from here on each break one thing: the result's type, the field, the number of
  // arguments, the method and the class.
  EXPECT_THROW(post.CallStatic<int>("read", letter, "title"), JavaError);
  EXPECT_THROW(post.CallStatic("read", letter, "stamp"), JavaError);
  EXPECT_THROW(post.CallStatic("read", letter), JavaError);
  EXPECT_THROW(post.CallStatic("burn"), JavaError);
  EXPECT_THROW(JavaClass("test.Nobody"), JavaError);
}

}  // namespace
}  // namespace platform
