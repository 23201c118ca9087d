/*
 * Turns a hand-laid level layout into a level file of numbered records and, for ordinary maps, a
 * template holding copies of its containers. Write and WriteEvent load the layout and run
 * AddToJson, which clears the last run, walks the tree once per kind of object and saves. The
 * passes share tables, currentId and id, so their order decides each record's key and id.
 * Containers must go before items, because that pass notes in writtenInContainers_ which objects
 * are already stored.
 */
#include "tools/levelwriter/LevelWriter.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "level/Coin.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/Key.h"
#include "level/TypeItem.h"

namespace game {
namespace {

// An object without a sprite renderer counts as order 0.
int SortingOrderOf(const engine::GameObject& object) {
    auto* sr = object.GetComponent<engine::SpriteRenderer>();
    return sr ? sr->sortingOrder : 0;
}

Vector3Data WorldPosition(const engine::GameObject& object) {
    return Vector3Data(object.transform().position());
}

// The object's own scale, without its parents' scales, whereas WorldPosition takes the parents in.
Vector3Data LocalScale(const engine::GameObject& object) {
    return Vector3Data(object.transform().localScale());
}

// "ImgItem/ImgItemMap/Cup" -> "Cup"; empty without a picture.
std::string PictureName(const engine::GameObject& object) {
    auto* sr = object.GetComponent<engine::SpriteRenderer>();
    if (!sr || !sr->sprite) return {};
    const std::string& path = sr->sprite->path();
    // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.rfind('/') + 1);
}

// A zero divisor returns a unchanged, which keeps infinities and NaN out of the JSON.
float Ratio(float a, float b) {
    return b == 0 ? a : a / b;
}

}  // namespace

bool LevelWriter::Write(const std::string& layoutPath, int map, int levelNumber) {
    mapIndex = map;
    levelIndex = levelNumber;
    // A writer used for an event before would otherwise stay in event mode, as eventIndex above 0
    // selects it.
    eventIndex = 0;
    // When loading fails, Clear has not run, so tables and containerTemplate still hold the
    // previous run's content.
    if (!level.Load(layoutPath)) return false;
    return AddToJson();
}

// The event number must be above 0: with 0 the passes and the file paths take the map branch.
bool LevelWriter::WriteEvent(const std::string& layoutPath, int event) {
    mapIndex = levelIndex = 0;
    eventIndex = event;
    if (!level.Load(layoutPath)) return false;
    return AddToJson();
}

// Reads the indexes and the layout's root, so both must be set before it runs. The template is
// prepared for events too, but SaveToJson does not write it for them.
void LevelWriter::Clear() {
    tables = AllItemSaveData();
    containerTemplate = engine::OrderedJson::object();
    containerTemplate["name"] = "Map" + std::to_string(mapIndex) + "level" + std::to_string(levelIndex);
    // The loader keeps the template's world placement: the same as the layout's root.
    if (const engine::GameObject* root = level.root()) {
        containerTemplate["transform"] = engine::OrderedJson::object();
        LayoutTree::SetPlacement(containerTemplate, root->transform().localPosition(),
                                 root->transform().localEulerAngles(), root->transform().localScale());
    }
    containerTemplate["children"] = engine::OrderedJson::array();
    writtenInContainers_.clear();
    currentId = 1;
    id = 0;
}

bool LevelWriter::AddToJson() {
    Clear();
    if (!level.root()) {
        engine::Log::Error("LevelWriter: no level layout to write for map ", mapIndex, " level ", levelIndex);
        return false;
    }
    if (eventIndex > 0) {
        const engine::GameObject& root = *level.root();
        // Inactive containers and keys count as well, so even a disabled one brings the warning.
        // An event's container pass is skipped, so writtenInContainers_ stays empty and active
        // items under a container are written as plain items.
        if (!LayoutTree::Find<InteractableItem>(root, true).empty() ||
            !LayoutTree::Find<Key>(root, true).empty())
            engine::Log::Warning(level.path(), ": an event map has no containers or keys; not written");
    } else {
        AddItemInteractable();
    }
    AddItem();
    AddCoins();
    if (eventIndex == 0) AddKey();
    return SaveToJson();
}

// "Cup (12)" gives "Cup" and "cup_02b" gives "cupb". Different objects can share a result, and a
// name without such letters gives an empty string.
std::string LevelWriter::GetCleanName(const engine::GameObject& object) {
    std::string clean;
    for (char c : object.name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) clean += c;
    return clean;
}

std::string LevelWriter::AddItemInteractableAutoRename(const std::string& name) const {
    auto taken = [this](const std::string& n) {
        return std::any_of(tables.itemsInteractable.begin(), tables.itemsInteractable.end(),
                           [&n](const auto& r) { return r.record && r.record->itemName == n; });
    };
    if (!taken(name)) return name;
    // With "Box" and "Box_1" taken, the result is "Box_2". The loop ends because the records are
    // finite in number.
    for (int k = 1;; ++k)
        if (std::string candidate = name + "_" + std::to_string(k); !taken(candidate)) return candidate;
}

void LevelWriter::AddItemInteractable() {
    const engine::GameObject* root = level.root();
    if (!root) return;
    // Inactive containers are left out, but the search inside an active one takes inactive items
    // too.
    for (InteractableItem* container : LayoutTree::Find<InteractableItem>(*root, false)) {
        const engine::GameObject& box = container->gameObject();
        std::vector<ItemData> entries;
        // The container's own Item (a self-container) comes first: it is on the container's object.
        for (Item* item : LayoutTree::Find<Item>(box, true)) {
            const engine::GameObject& object = item->gameObject();
            entries.emplace_back(GetCleanName(object), id, SortingOrderOf(object), WorldPosition(object),
                                 LocalScale(object), int(TypeItem::Item));
            writtenInContainers_.push_back(object.GetInstanceID());
            ++id;
        }
        // The name is settled once and given to both the template copy and the record; working it
        // out again after the record is filed would give a different one.
        std::string name = AddItemInteractableAutoRename(box.name);
        containerTemplate["children"].push_back(ContainerCopy(box, name));
        // The contents have used up ids but no record keys. If the first container holds two
        // items, they get ids 0 and 1, the container gets id 2 and key "1", and the next record
        // starts at id 3 and key "2".
        AddItemInteractable(name, id, SortingOrderOf(box), WorldPosition(box), LocalScale(box),
                            int(TypeItem::ItemInteractable), std::move(entries));
        ++id;
    }
}

void LevelWriter::AddItem() {
    const engine::GameObject* root = level.root();
    if (!root) return;
    // Only active items are taken here, so an inactive one outside any written container appears
    // nowhere in the file.
    for (Item* item : LayoutTree::Find<Item>(*root, false)) {
        const engine::GameObject& object = item->gameObject();
        // Already in its container's entries: one object, one id.
        if (std::find(writtenInContainers_.begin(), writtenInContainers_.end(), object.GetInstanceID()) !=
            writtenInContainers_.end())
            continue;
        // A free item is named after its picture, while an item in a container carries its cleaned
        // object name.
        std::string picture = PictureName(object);
        if (picture.empty()) {
            picture = GetCleanName(object);
            engine::Log::Warning(level.path(), ": ", LayoutTree::PathOf(object),
                                 ": hidden object without a picture; written under its name '", picture, "'");
        }
        AddItem(picture, id, SortingOrderOf(object), WorldPosition(object), LocalScale(object),
                int(TypeItem::Item));
        ++id;
    }
}

void LevelWriter::AddCoins() {
    const engine::GameObject* root = level.root();
    if (!root) return;
    // A negative number is treated as a layer that does not exist, and the tests below then match
    // no coin against it.
    const int coinLayer = engine::Layers::NameToLayer("Coin");
    const int stackLayer = engine::Layers::NameToLayer("CoinStack");
    for (Coin* coin : LayoutTree::Find<Coin>(*root, true)) {
        const engine::GameObject& object = coin->gameObject();
        // Skipped coins use neither an id nor a key, so the numbering has no gaps.
        if (!object.GetComponent<engine::SpriteRenderer>()) {
            engine::Log::Warning(level.path(), ": ", LayoutTree::PathOf(object),
                                 ": coin without a sprite renderer; not written");
            continue;
        }
        TypeItem kind;
        if (coinLayer >= 0 && object.layer == coinLayer) {
            kind = TypeItem::Coin;
        } else if (stackLayer >= 0 && object.layer == stackLayer) {
            kind = TypeItem::CoinStack;
        } else {
            engine::Log::Warning(level.path(), ": ", LayoutTree::PathOf(object), ": coin on layer '",
                                 engine::Layers::LayerToName(object.layer),
                                 "', neither \"Coin\" nor \"CoinStack\"; not written");
            continue;
        }
        // Coins go into the same table as hidden objects; only the type number tells them apart.
        AddItem(GetCleanName(object), id, SortingOrderOf(object), WorldPosition(object), LocalScale(object),
                int(kind));
        ++id;
    }
}

void LevelWriter::AddKey() {
    const engine::GameObject* root = level.root();
    if (!root) return;
    for (Key* k : LayoutTree::Find<Key>(*root, true)) {
        const engine::GameObject& object = k->gameObject();
        // The name is checked against the container records, which are complete by now because
        // their pass ran first.
        AddKey(AddItemInteractableAutoRename(object.name), id, SortingOrderOf(object), WorldPosition(object),
               LocalScale(object), int(TypeItem::key));
        ++id;
    }
}

void LevelWriter::AddItemInteractable(std::string itemName, int itemId, int layOut, Vector3Data position,
                                      Vector3Data scale, int typeItem, std::vector<ItemData> itemInits) {
    // The key is the counter as text, shared by all three tables, so a key is not used twice in
    // one file.
    tables.AddItemInteractable(std::to_string(currentId),
                               ItemDataInteractable(std::move(itemName), itemId, layOut, position, scale,
                                                    typeItem, std::move(itemInits)));
    ++currentId;
}

void LevelWriter::AddItem(std::string itemName, int itemId, int layOut, Vector3Data position,
                          Vector3Data scale, int typeItem) {
    tables.AddItem(std::to_string(currentId),
                   ItemData(std::move(itemName), itemId, layOut, position, scale, typeItem));
    ++currentId;
}

void LevelWriter::AddKey(std::string itemName, int itemId, int layOut, Vector3Data position,
                         Vector3Data scale, int typeItem) {
    tables.AddKey(std::to_string(currentId),
                  ItemData(std::move(itemName), itemId, layOut, position, scale, typeItem));
    ++currentId;
}

engine::OrderedJson LevelWriter::ContainerCopy(const engine::GameObject& container,
                                               const std::string& name) const {
    engine::OrderedJson copy = level.CopyOf(container);
    // Replaces the layout's name, so a second "Box" is "Box_1" in the template as in its record.
    copy["name"] = name;
    // Under a group of the layout its entry's placement is relative to the group: place it relative to
    // the root instead, as the template's root stands where the layout's root does.
    const engine::GameObject* root = level.root();
    if (root && container.parent() != root) {
        const engine::Transform& r = root->transform();
        const engine::Transform& t = container.transform();
        // Dividing world scales removes the root's share and keeps the groups' share. With a root
        // scale of 2, a group of 2 and a container of 1.5, the world scale is 6 and the written
        // scale is 3.
        engine::Vec3 lossy = t.lossyScale(), rootLossy = r.lossyScale();
        LayoutTree::SetPlacement(
            copy, r.InverseTransformPoint(t.position()), (r.rotation().Inverse() * t.rotation()).ToEuler(),
            {Ratio(lossy.x, rootLossy.x), Ratio(lossy.y, rootLossy.y), Ratio(lossy.z, rootLossy.z)});
    }
    return copy;
}

std::string LevelWriter::LevelFilePath() const {
    if (eventIndex > 0) return "JsonDataLevel/Event/Event" + std::to_string(eventIndex) + ".json";
    return "JsonDataLevel/Map/Map" + std::to_string(mapIndex) + "level" + std::to_string(levelIndex) +
           ".json";
}

std::string LevelWriter::TemplateFilePath() const {
    // The empty path is the sign by which SaveToJson knows there is no template to write.
    if (eventIndex > 0) return {};
    return "ItemInteractable/Map" + std::to_string(mapIndex) + "level" + std::to_string(levelIndex) + ".json";
}

bool LevelWriter::WriteFile(const std::string& relativePath, const engine::OrderedJson& value) const {
    std::filesystem::path file =
        std::filesystem::path(outputDir.empty() ? engine::Resources::Root() : outputDir) / relativePath;
    // With an error code the call reports failure here instead of throwing, so the caller gets
    // false.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        engine::Log::Error("LevelWriter: cannot make the folder ", file.parent_path().string(), ": ",
                           ec.message());
        return false;
    }
    if (!engine::Json::WriteFile(file.string(), value, 2)) return false;
    engine::Log::Info("✅ JSON saved at: ", file.string());
    return true;
}

bool LevelWriter::SaveToJson() {
    bool ok = WriteFile(LevelFilePath(), tables.ToJson());
    if (TemplateFilePath().empty()) return ok;
    // The call stands before ok, so the template is still written when the level file failed; the
    // result is true only when both succeed.
    return WriteFile(TemplateFilePath(), containerTemplate) && ok;
}

}  // namespace game
