#pragma once
// A dictionary of dictionaries: the outer by K1, each inner by K2.
#include <map>

namespace game {

template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
public:
    // operator[](key1) gives key1's inner dictionary, adding an empty one when key1 is absent.
    bool ContainsKey(const K1& key1, const K2& key2) const {
        auto inner = this->find(key1);
        return inner != this->end() && inner->second.count(key2) > 0;
    }
};

}  // namespace game
