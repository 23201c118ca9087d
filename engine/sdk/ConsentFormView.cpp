/*
 * Turns a press on one of two buttons into a single consent choice: Run stores the callback and
 * connects the buttons, and the first Choose passes the choice on and destroys the form.
 */
#include "engine/sdk/ConsentFormView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"

namespace engine {

void ConsentFormView::Fields(engine::Fields& f) {
    f("acceptButton", acceptButton);
    f("declineButton", declineButton);
}

void ConsentFormView::Run(std::function<void(ConsentChoice)> chosen) {
    chosen_ = std::move(chosen);
    Listen(acceptButton, ConsentChoice::Accept, accept_);
    Listen(declineButton, ConsentChoice::Decline, decline_);
}

void ConsentFormView::Listen(const Ref<GameObject>& button, ConsentChoice choice, Connection& to) {
    Button* b = button ? button->GetComponent<Button>() : nullptr;
    // A missing button is skipped; Choose can still be called from code.
    if (!b) return;
    Ref<ConsentFormView> self(this);
    to = b->onClick.Connect([self, choice] {
        if (self) self->Choose(choice);
    });
}

void ConsentFormView::Choose(ConsentChoice choice) {
    if (!chosen_) return;  // answered once
    // chosen_ is emptied before the call, so a Choose made from inside the callback is ignored.
    std::exchange(chosen_, nullptr)(choice);
    Destroy(&gameObject());
}

ENGINE_COMPONENT(ConsentFormView)

}  // namespace engine
