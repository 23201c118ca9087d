#include "engine/platform/AndroidBridge.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/LogCapture.h"

namespace engine_tests {
namespace {

using engine::AndroidBridge;
using engine::AndroidObject;
using engine::AndroidValue;
using engine::LogLevel;

// A class of the app's packaging: takes "echo" with one int and counts its stand-ins.
class EchoClass : public AndroidBridge::JavaClass {
public:
    // Static because the bridge owns the objects, and the count must go on across two runtimes.
    static inline int made = 0;
    static inline std::vector<std::vector<AndroidValue>> calls;
    explicit EchoClass(engine::Runtime&) { ++made; }
    bool CallStatic(const std::string& method, const std::vector<AndroidValue>& args) override {
        // Returning false says there is no such method; the argument's type is part of the match,
        // so the text "1" is refused where an int is wanted.
        if (method != "echo" || args.size() != 1 || !std::holds_alternative<int>(args[0])) return false;
        calls.push_back(args);
        return true;
    }
};
ENGINE_ANDROID_CLASS("com.example.test.Echo", EchoClass)

class AndroidBridgeTest : public testing::Test {
protected:
    AndroidBridgeTest() {
        // The statics outlast each test, so what an earlier one left is cleared here.
        EchoClass::made = 0;
        EchoClass::calls.clear();
    }
    AndroidBridge& bridge() { return runtime->Service<AndroidBridge>(); }

    LogCapture log;
    engine::FakeClock clock;
    // Held by pointer so that a test can replace it and so begin a second run.
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>(clock);
};

TEST_F(AndroidBridgeTest, StaticCallsReachTheRegisteredStandInMadeOncePerRun) {
    EXPECT_TRUE(bridge().FindClass("com.example.test.Echo"));
    EXPECT_TRUE(bridge().CallStatic("com.example.test.Echo", "echo", {7}));
    EXPECT_TRUE(bridge().CallStatic("com.example.test.Echo", "echo", {8}));
    // One object, although the class was looked up once and called twice.
    EXPECT_EQ(EchoClass::made, 1);
    ASSERT_EQ(EchoClass::calls.size(), 2u);
    EXPECT_EQ(std::get<int>(EchoClass::calls[1][0]), 8);
    EXPECT_EQ(log->Count(LogLevel::Warning), 0);

    // The new runtime is built before the old one is destroyed, so for a moment both exist.
    runtime = std::make_unique<engine::Runtime>(clock);  // the next run has its own
    EXPECT_TRUE(bridge().CallStatic("com.example.test.Echo", "echo", {9}));
    EXPECT_EQ(EchoClass::made, 2);
}

TEST_F(AndroidBridgeTest, AnUnknownClassOrMethodIsAWarningAndNoCall) {
    struct Case {
        const char* className;
        const char* method;
        std::vector<AndroidValue> args;
        const char* warning;
    };
    const Case cases[] = {
        {"com.example.test.Missing", "echo", {1}, "no class com.example.test.Missing"},
        {"com.example.test.Echo", "shout", {1}, "has no static shout"},
        {"com.example.test.Echo", "echo", {std::string("1")}, "has no static echo"},
    };
    for (const Case& c : cases) {
        // The three cases fail at different points: the class, the method name, and the argument's
        // type.
        EXPECT_FALSE(bridge().CallStatic(c.className, c.method, c.args)) << c.method;
        EXPECT_TRUE(log->Contains(LogLevel::Warning, c.warning)) << c.warning;
    }
    EXPECT_FALSE(bridge().FindClass("com.example.test.Missing"));
    EXPECT_TRUE(EchoClass::calls.empty());
}

TEST_F(AndroidBridgeTest, TheLaunchIntentHasNoExtrasOnADesktopStartAndAnExtraIsReadAndRemoved) {
    AndroidObject activity = bridge().CurrentActivity();
    ASSERT_TRUE(activity);
    EXPECT_EQ(bridge().GetApplicationContext(activity).className, AndroidBridge::kContextClass);
    // Fetched before the extra is put, and still sees it below: the handle stands for the intent
    // and is no snapshot of its extras.
    AndroidObject intent = bridge().GetIntent(activity);
    EXPECT_FALSE(bridge().HasExtra(intent, "call_back"));
    // A missing extra gives no value, which keeps it apart from an extra holding empty text.
    EXPECT_EQ(bridge().GetStringExtra(intent, "call_back"), std::nullopt);

    bridge().PutExtra("call_back", "d1");  // opened from a notification
    EXPECT_TRUE(bridge().HasExtra(intent, "call_back"));
    EXPECT_EQ(bridge().GetStringExtra(intent, "call_back"), "d1");
    EXPECT_FALSE(bridge().HasExtra(activity, "call_back"));  // only an intent has extras
    bridge().RemoveExtra(intent, "call_back");
    EXPECT_FALSE(bridge().HasExtra(intent, "call_back"));

    EXPECT_FALSE(bridge().GetIntent(AndroidObject{}));  // null in, null out
    EXPECT_FALSE(bridge().GetApplicationContext(AndroidObject{}));
}

}  // namespace
}  // namespace engine_tests
