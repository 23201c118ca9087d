/*
 * Ties a setter to a localised string through one connection, which is cut before the string is
 * replaced so the old setter hears nothing more.
 */
#include "engine/text/LocalizeText.h"

namespace engine {

void LocalizeText::Bind(LocalizedString string, Setter setter) {
    connection_.Disconnect();
    string_ = std::move(string);
    if (setter) connection_ = string_.Subscribe(std::move(setter));
}

void LocalizeText::Unbind() {
    connection_.Disconnect();
}

void LocalizeText::SetReference(std::string table, std::string key) {
    string_.SetReference(std::move(table), std::move(key));
    Refresh();
}

}  // namespace engine
