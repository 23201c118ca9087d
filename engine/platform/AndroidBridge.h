#pragma once
// The engine's bridge to Android classes as a desktop has it: the app's activity, its application
// context and launch intent, and static calls into the Java classes packaged with the app. A desktop has
// no Java; each such class is a registered C++ stand-in, made on first use for the run.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/StaticRegistration.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// A Java object the bridge hands out, by its class; empty stands for null.
struct AndroidObject {
    std::string className;
    explicit operator bool() const { return !className.empty(); }
    bool operator==(const AndroidObject&) const = default;
};

// An argument of a Java call.
using AndroidValue = std::variant<int, std::string, AndroidObject>;

class AndroidBridge : public RuntimeService {
public:
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kContextClass = "android.content.Context";
    static constexpr const char* kIntentClass = "android.content.Intent";

    // The stand-in of one Java class: its static methods.
    class JavaClass {
    public:
        virtual ~JavaClass() = default;
        // False when the class has no such method for these arguments (Java would throw).
        virtual bool CallStatic(const std::string& method, const std::vector<AndroidValue>& args) = 0;
    };
    using Factory = std::function<std::unique_ptr<JavaClass>(Runtime&)>;

    // Registers the stand-in of a fully qualified class name; the first registration of a name wins.
    static bool RegisterClass(const std::string& className, Factory factory);

    explicit AndroidBridge(Runtime& runtime) : runtime_(runtime) {}
    static AndroidBridge& Get() { return Runtime::Current().Service<AndroidBridge>(); }

    // The player class's static "currentActivity".
    AndroidObject CurrentActivity() const { return {kActivityClass}; }
    // "getApplicationContext" and "getIntent" on the activity; null on null.
    AndroidObject GetApplicationContext(const AndroidObject& activity) const;
    AndroidObject GetIntent(const AndroidObject& activity) const;

    // The launch intent's text extras: "hasExtra", "getStringExtra" (none when absent), "removeExtra".
    // A desktop start has none; PutExtra stands for a start from a notification.
    bool HasExtra(const AndroidObject& intent, const std::string& key) const;
    std::optional<std::string> GetStringExtra(const AndroidObject& intent, const std::string& key) const;
    void RemoveExtra(const AndroidObject& intent, const std::string& key);
    void PutExtra(const std::string& key, const std::string& value) { extras_[key] = value; }

    // "getResources().getConfiguration().screenLayout" of the activity; 0 (undefined) on null. A desktop
    // has no such configuration: 0 unless set, as a start on a tablet would have it.
    int GetScreenLayout(const AndroidObject& activity) const { return activity ? screenLayout_ : 0; }
    void SetScreenLayout(int layout) { screenLayout_ = layout; }

    // Whether a stand-in is registered for the class; a warning when not.
    bool FindClass(const std::string& className);
    // A static call; false, with a warning, for an unknown class or method.
    bool CallStatic(const std::string& className, const std::string& method,
                    const std::vector<AndroidValue>& args);

private:
    JavaClass* ClassNamed(const std::string& className);
    static bool IsIntent(const AndroidObject& o) { return o.className == kIntentClass; }

    Runtime& runtime_;  // the owner of this service
    std::map<std::string, std::string> extras_;
    int screenLayout_ = 0;
    std::map<std::string, std::unique_ptr<JavaClass>> classes_;  // made on first use
};

}  // namespace engine

// ENGINE_ANDROID_CLASS("com.example.Util", UtilStandIn): UtilStandIn is made with the Runtime&.
#define ENGINE_ANDROID_CLASS(name, Type)                                                                 \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(engineAndroidClass_) =                              \
        ::engine::AndroidBridge::RegisterClass(name, [](::engine::Runtime& runtime) {                    \
            return std::unique_ptr<::engine::AndroidBridge::JavaClass>(std::make_unique<Type>(runtime)); \
        });
