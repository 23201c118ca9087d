#pragma once
// A test component that writes each hook it receives to a shared log as "<label>.<Hook>".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"

namespace engine::test {

using Lines = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(std::shared_ptr<Lines> log, std::string label) : label(std::move(label)), log_(std::move(log)) {}

    std::string label;
    bool frames = false;  // also log FixedUpdate, Update and LateUpdate

    // Extra behaviour, run after the hook is logged.
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

    void Write(const std::string& line) { log_->push_back(line); }
    // Drops the extra behaviour, so nothing a test captured runs at the final teardown.
    void Disarm() { onAwake = onEnable = onStart = onUpdate = onDisable = onDestroy = nullptr; }

protected:
    void Awake() override { Hook("Awake", onAwake); }
    void OnEnable() override { Hook("OnEnable", onEnable); }
    void Start() override { Hook("Start", onStart); }
    void FixedUpdate() override {
        if (frames) Write(label + ".FixedUpdate");
    }
    void Update() override {
        if (frames) Write(label + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (frames) Write(label + ".LateUpdate");
    }
    void OnDisable() override { Hook("OnDisable", onDisable); }
    void OnDestroy() override { Hook("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focus) override {
        Write(label + ".Focus(" + (focus ? "true" : "false") + ")");
    }
    void OnApplicationPause(bool pause) override {
        Write(label + ".Pause(" + (pause ? "true" : "false") + ")");
    }
    void OnApplicationQuit() override { Write(label + ".Quit"); }

private:
    void Hook(const char* name, const std::function<void(Recorder&)>& extra) {
        Write(label + "." + name);
        if (extra) extra(*this);
    }
    std::shared_ptr<Lines> log_;
};

}  // namespace engine::test
