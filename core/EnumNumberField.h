#pragma once
// Save-record fields of enum type, written as their numbers whatever names content registers for them.
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"

namespace game {

template <class E>
void EnumNumberField(engine::Fields& f, std::string_view name, E& value) {
    int number = static_cast<int>(value);
    f(name, number);
    if (f.reading()) value = static_cast<E>(number);
}

template <class E>
void EnumNumberField(engine::Fields& f, std::string_view name, std::vector<E>& values) {
    std::vector<int> numbers;
    for (E v : values) numbers.push_back(static_cast<int>(v));
    f(name, numbers);
    if (f.reading()) {
        values.clear();
        for (int n : numbers) values.push_back(static_cast<E>(n));
    }
}

}  // namespace game
