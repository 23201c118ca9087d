/*
 * Keeps the registered methods in lists by name and finds the first in a list whose class test
 * accepts the target.
 */
#include "engine/data/MethodRegistry.h"

#include <deque>
#include <map>

namespace engine {

namespace {
// A function-local static exists before the first registration from any static initialiser; the
// deque keeps pointers handed out by Find valid as it grows.
std::map<std::string, std::deque<MethodRegistry::Method>, std::less<>>& Methods() {
    static std::map<std::string, std::deque<MethodRegistry::Method>, std::less<>> methods;
    return methods;
}
}  // namespace

bool MethodRegistry::Add(Method m) {
    auto& list = Methods()[m.name];
    for (auto& existing : list)
        if (existing.typeName == m.typeName) return false;  // registered from several places
    list.push_back(std::move(m));
    return true;
}

const MethodRegistry::Method* MethodRegistry::Find(const Object& target, std::string_view name) {
    auto it = Methods().find(name);
    if (it == Methods().end()) return nullptr;
    for (auto& m : it->second)
        if (m.isTarget(target)) return &m;
    return nullptr;
}

// What every object can do from data.
ENGINE_METHOD(GameObject, SetActive)
ENGINE_METHOD(Component, SetEnabled)

}  // namespace engine
