#pragma once
// The stand-in consent form on screen: two buttons, each a choice. Built from a template that holds
// this component; the template's texts and pictures are the game's.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Signal.h"

namespace engine {

enum class ConsentChoice {
    Accept,   // personalised ads allowed
    Decline,  // not allowed
    Dismiss,  // closed without a choice (scripted only: the form has no such button)
};

class ConsentFormView : public Component {
public:
    Ref<GameObject> acceptButton, declineButton;  // their Buttons choose

    // chosen runs once, with the first choice; the form then goes.
    void Run(std::function<void(ConsentChoice)> chosen);
    // As the buttons do.
    void Choose(ConsentChoice choice);

    void Fields(engine::Fields& f) override;

private:
    void Listen(const Ref<GameObject>& button, ConsentChoice choice, Connection& to);

    std::function<void(ConsentChoice)> chosen_;
    Connection accept_, decline_;
};

}  // namespace engine
