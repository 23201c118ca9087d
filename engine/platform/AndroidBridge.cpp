#include "engine/platform/AndroidBridge.h"

#include "engine/runtime/Log.h"

namespace engine {

namespace {
std::map<std::string, AndroidBridge::Factory>& Factories() {
    // A function-local static, so registrations that run while other files' statics are set up
    // find the map already built.
    static std::map<std::string, AndroidBridge::Factory> factories;
    return factories;
}
}  // namespace

bool AndroidBridge::RegisterClass(const std::string& className, Factory factory) {
    Factories().emplace(className, std::move(factory));
    return true;
}

AndroidObject AndroidBridge::GetApplicationContext(const AndroidObject& activity) const {
    return activity.className == kActivityClass ? AndroidObject{kContextClass} : AndroidObject{};
}

AndroidObject AndroidBridge::GetIntent(const AndroidObject& activity) const {
    return activity.className == kActivityClass ? AndroidObject{kIntentClass} : AndroidObject{};
}

bool AndroidBridge::HasExtra(const AndroidObject& intent, const std::string& key) const {
    return IsIntent(intent) && extras_.count(key) > 0;
}

std::optional<std::string> AndroidBridge::GetStringExtra(const AndroidObject& intent,
                                                         const std::string& key) const {
    auto it = extras_.find(key);
    // An absent key and an object that is not the intent both give none; an extra holding empty
    // text still gives a value.
    if (!IsIntent(intent) || it == extras_.end()) return std::nullopt;
    return it->second;
}

void AndroidBridge::RemoveExtra(const AndroidObject& intent, const std::string& key) {
    if (IsIntent(intent)) extras_.erase(key);
}

// The result stays owned by classes_. Null means that no factory has the name; that miss is not
// stored, so a later registration is still found.
AndroidBridge::JavaClass* AndroidBridge::ClassNamed(const std::string& className) {
    if (auto it = classes_.find(className); it != classes_.end()) return it->second.get();
    auto factory = Factories().find(className);
    if (factory == Factories().end()) return nullptr;
    return classes_.emplace(className, factory->second(runtime_)).first->second.get();
}

bool AndroidBridge::FindClass(const std::string& className) {
    if (ClassNamed(className)) return true;
    Log::Warning("AndroidBridge: no class ", className);
    return false;
}

bool AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                               const std::vector<AndroidValue>& args) {
    JavaClass* java = ClassNamed(className);
    if (!java) {
        Log::Warning("AndroidBridge: no class ", className, " for ", method);
        return false;
    }
    if (java->CallStatic(method, args)) return true;
    Log::Warning("AndroidBridge: ", className, " has no static ", method, " taking these ", args.size(),
                 " arguments");
    return false;
}

}  // namespace engine
