/*
 * Turns a level file into scene objects. The two load methods read and check the file through
 * ReadLevelFile, create a root object, and pass the tables to InstanceToScene, which has
 * CreateItemFromData build an object from a record; containers instead come from an episode
 * template whose parts are matched to records by name. What the player has already picked up is
 * left out by asking SpawnManager, and new hidden objects and keys are registered in its lists.
 * file_ names the file being built for the error lines. A bad record is logged and skipped while
 * the rest of the level is still built.
 */
#include "level/JsonCreator.h"

#include "core/DataManager.h"
#include "core/ResItem.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "level/Coin.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/Key.h"
#include "level/SpawnManager.h"
#include "level/TypeItem.h"

namespace game {

namespace {
// ItemController has its own constant with the same value, and the two must agree: an object made
// transparent here becomes visible through the recolouring done at a find there.
constexpr int kFirstBlackAndWhiteEvent = 8;

std::string EpisodePath(const char* folder, int map, int level) {
    return std::string(folder) + "Map" + std::to_string(map) + "level" + std::to_string(level);
}

engine::Ref<ResItem> Templates() {
    if (engine::Ref<ResManager> res = ResManager::Get(); res && res->resItem) return res->resItem;
    return engine::Resources::Load<ResItem>("Database/ResItem");
}

bool BlackAndWhiteEventMap() {
    engine::Ref<DataManager> data = DataManager::instance;
    return data && data->isEventMap && data->eventMapIndex >= kFirstBlackAndWhiteEvent;
}

// A copy of tpl at position with no rotation, outside every parent; null (error line) without one.
engine::GameObject* Copy(const engine::Ref<engine::Template>& tpl, const ItemData& r,
                         const std::string& where, const char* what) {
    if (!tpl) {
        engine::Log::Error(where, ": no ", what, " template; skipped");
        return nullptr;
    }
    return engine::Instantiate(tpl, r.position.ToVector3(), engine::Quat{});
}

// Every "sprite" path in a template's JSON.
void CollectSprites(const engine::OrderedJson& j, std::vector<std::string>& out) {
    if (j.is_array()) {
        for (const auto& v : j) CollectSprites(v, out);
    } else if (j.is_object()) {
        for (const auto& [key, v] : j.items()) {
            // A "sprite" whose value is not text is searched like any other value, so paths nested
            // in it are still found.
            if (key == "sprite" && v.is_string())
                out.push_back(v.get<std::string>());
            else
                CollectSprites(v, out);
        }
    }
}

// The picture files of an episode: its hidden objects' and its containers' with what they hold.
std::vector<std::string> EpisodePictureFiles(const AllItemSaveData& data, const std::string& containers) {
    std::vector<std::string> paths;
    // Just hidden objects are taken, since for them itemName is a picture name; for a coin it
    // names a template.
    for (const auto& r : data.items)
        if (r.record && r.record->typeItem == int(TypeItem::Item))
            if (auto path = engine::Resources::Join("ImgItem/ImgItemMap", r.record->itemName))
                paths.push_back(*path);
    if (!data.itemsInteractable.empty())
        if (auto tpl = engine::Resources::Load<engine::Template>(containers))
            CollectSprites(tpl->json(), paths);
    std::vector<std::string> files;
    for (const std::string& p : paths)
        if (engine::Resources::IsSafePath(p)) files.push_back(engine::Resources::Root() + "/" + p + ".png");
    return files;
}

// Alpha 0 hides the picture until ChangeColorSprite fades it to opaque white. The box gives way to
// a polygon made from the sprite, and itemCollider is cleared since it would refer to the
// destroyed box; FitTapBoxToPicture therefore has no effect after this call.
void MakeBlackAndWhite(engine::GameObject& go, engine::SpriteRenderer* sprite, Item& item) {
    if (sprite) sprite->color = {1, 1, 1, 0};
    if (auto* box = go.GetComponent<engine::BoxCollider2D>()) engine::Destroy(box);
    item.itemCollider.reset();
    auto* polygon = go.AddComponent<engine::PolygonCollider2D>();
    if (sprite && sprite->sprite) polygon->SetFromSprite(*sprite->sprite);
}
}  // namespace

// Missing returns before error is touched, so callers can tell an absent file from a malformed one
// and word their own message.
JsonCreator::FileStatus JsonCreator::ReadLevelFile(const std::string& path, AllItemSaveData& out,
                                                   std::string& error) {
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return FileStatus::Missing;
    engine::Json::Result parsed = engine::Json::Parse(text->text, path + ".json");
    if (!parsed.ok) {
        error = parsed.error;
        return FileStatus::NotALevelFile;
    }
    error = out.FromJson(parsed.value, path + ".json");
    return error.empty() ? FileStatus::Ok : FileStatus::NotALevelFile;
}

std::optional<AllItemSaveData> JsonCreator::LoadFromResources(const std::string& fileNameWithoutExtension) {
    AllItemSaveData data;
    std::string error;
    FileStatus status = ReadLevelFile(fileNameWithoutExtension, data, error);
    if (status == FileStatus::Ok) return data;
    if (status == FileStatus::NotALevelFile) engine::Log::Error(error);
    return std::nullopt;
}

LevelLoadResult JsonCreator::LoadLevelJsonToScene(int map, int level) {
    std::string path = EpisodePath("JsonDataLevel/Map/", map, level);
    AllItemSaveData data;
    std::string error;
    FileStatus status = ReadLevelFile(path, data, error);
    int fileLevel = level;
    // Just an absent file leads to a replay; a malformed one is reported and not replaced. If
    // LevelOnMap gives 5 for level 25, level 5's file and containers are used while the root is
    // still named Level25.
    if (int replayed = DataManager::LevelOnMap(map, level);
        status == FileStatus::Missing && replayed != level) {
        // Counters past the map's last episode replay an earlier one, file and containers alike.
        std::string replayPath = EpisodePath("JsonDataLevel/Map/", map, replayed);
        status = ReadLevelFile(replayPath, data, error);
        // path changes when the replayed file exists, so the line for a missing file names the
        // episode that was asked for.
        if (status != FileStatus::Missing) {
            path = replayPath;
            fileLevel = replayed;
        }
    }
    // The root is made before the status is looked at, so a failed load still returns an empty
    // root; error is filled for a malformed file, while a missing one is just logged.
    LevelLoadResult result;
    result.root =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("Level" + std::to_string(level)));
    if (status == FileStatus::Missing) engine::Log::Error("❌ Không tìm thấy file JSON: ", path);
    if (status == FileStatus::NotALevelFile) result.error = error;
    if (status != FileStatus::Ok) return result;
    // Where reads file_ while the records are built, so it is set before the first InstanceToScene
    // and cleared after the last.
    file_ = path + ".json";
    // Decoded together on several threads, and held until every object has its picture.
    const auto pictures = engine::Texture::LoadMany(
        EpisodePictureFiles(data, EpisodePath("ItemInteractable/", map, fileLevel)));
    InstanceToScene(data.items, *result.root);
    if (!data.itemsInteractable.empty())
        InstantiateInteractableItemsToScene(data.itemsInteractable, result.root->transform(), fileLevel, map);
    if (!data.key.empty()) InstanceToScene(data.key, *result.root);
    file_.clear();
    return result;
}

LevelLoadResult JsonCreator::LoadLevelEventJsonToScene(int mapIndex) {
    std::string path = "JsonDataLevel/Event/Event" + std::to_string(mapIndex);
    AllItemSaveData data;
    std::string error;
    FileStatus status = ReadLevelFile(path, data, error);
    LevelLoadResult result;
    result.root =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("Event" + std::to_string(mapIndex)));
    if (status == FileStatus::Missing) engine::Log::Error("❌ Không tìm thấy file JSON: ", path);
    if (status == FileStatus::NotALevelFile) result.error = error;
    if (status != FileStatus::Ok) return result;
    file_ = path + ".json";
    InstanceToScene(data.items, *result.root);  // an event map has no containers or keys
    file_.clear();
    return result;
}

void JsonCreator::InstanceToScene(const std::vector<LevelRecord<ItemData>>& table,
                                  engine::GameObject& parent) {
    engine::Ref<engine::GameObject> root(&parent);
    for (const auto& record : table) {
        engine::GameObject* go = CreateItemFromData(record).get();
        // An empty Ref is the normal answer for something already picked up or skipped, not a
        // failure of the load.
        if (!go || !root) continue;
        // The name matters later: ItemController uses it for the album entry and to find the
        // object's cell in the item bar.
        go->name = record.record->itemName;
        go->transform().SetLocalScale(record.record->scale.ToVector3());
        go->transform().SetParent(&root->transform(), true);
    }
}

// For key "a" in map 1, level 5 this gives: JsonDataLevel/Map/Map1level5.json: record "a".
std::string JsonCreator::Where(const std::string& key) const {
    return (file_.empty() ? std::string("level file") : file_) + ": record \"" + key + "\"";
}

// Coins, keys and hidden objects first ask the spawner whether their id was picked up; without a
// spawner nothing counts as picked up and nothing is registered. The result has its position but
// not yet its name, scale or parent, which InstanceToScene adds.
engine::Ref<engine::GameObject> JsonCreator::CreateItemFromData(const LevelRecord<ItemData>& record) {
    if (!record.record) {
        if (record.error.empty())
            engine::Log::Warning("ItemData null, không thể tạo object! (", Where(record.key), ")");
        else
            engine::Log::Error(Where(record.key), ": ", record.error, "; skipped");
        return {};
    }
    const ItemData& r = *record.record;
    SpawnManager* spawner = SpawnManager::instance.get();
    engine::Ref<ResItem> templates = Templates();
    std::string where = Where(record.key);
    switch (TypeItem(r.typeItem)) {
        case TypeItem::Coin:
        case TypeItem::CoinStack: {
            if (spawner && spawner->IssPickedCoin(r.id)) return {};
            engine::Ref<engine::Template> tpl = templates ? templates->FinCoinByName(r.itemName) : nullptr;
            if (!tpl) {
                engine::Log::Error(where, ": no coin template named '", r.itemName, "'; skipped");
                return {};
            }
            engine::GameObject* go = Copy(tpl, r, where, "coin");
            if (!go) return {};
            if (auto* coin = go->GetComponent<Coin>()) coin->id = r.id;
            return go;
        }
        case TypeItem::key: {
            if (spawner && spawner->KeyIsPickerUp(r.id)) return {};
            engine::GameObject* go = Copy(templates ? templates->key : nullptr, r, where, "key");
            if (!go) return {};
            if (auto* key = go->GetComponent<Key>()) {
                key->id = r.id;
                if (spawner) spawner->keyList.emplace_back(key);
            }
            return go;
        }
        case TypeItem::Item: {
            if (spawner && spawner->ItemIsPickerUp(r.id)) return {};
            engine::GameObject* go = Copy(templates ? templates->item : nullptr, r, where, "hidden-object");
            if (!go) return {};
            // Kept inactive so that the object stays off the map until the spawner shows it.
            go->SetActive(false);
            auto* item = go->GetComponent<Item>();
            if (!item) {
                engine::Log::Error(where, ": the hidden-object template has no Item; skipped");
                engine::Destroy(go);
                return {};
            }
            item->id = r.id;
            auto* sprite = go->GetComponent<engine::SpriteRenderer>();
            if (sprite) {
                // The sprite comes first: the tap box, and the polygon of a black-and-white map,
                // take their shape from it.
                sprite->sprite = ResManager::GetSpriteByName(r.itemName);
                sprite->sortingOrder = r.layOut;
                item->FitTapBoxToPicture();
            }
            if (BlackAndWhiteEventMap()) MakeBlackAndWhite(*go, sprite, *item);
            // Reached after the checks above, so the objects added here were neither found before
            // nor given up for want of an Item.
            if (spawner) spawner->remainedItemList.emplace_back(item);
            return go;
        }
        default:
            engine::Log::Warning(where, ": kind ", r.typeItem, " builds nothing here");
            return {};
    }
}

void JsonCreator::InstantiateInteractableItemsToScene(
    const std::vector<LevelRecord<ItemDataInteractable>>& table, engine::Transform& parent, int levelIndex,
    int mapIndex) {
    // This table does not pass through CreateItemFromData, so its record errors are logged here; a
    // null record without an error text is passed over silently.
    for (const auto& r : table)
        if (!r.record && !r.error.empty()) engine::Log::Error(Where(r.key), ": ", r.error, "; skipped");
    // Level comes before map in this parameter list, but EpisodePath takes map first.
    std::string path = EpisodePath("ItemInteractable/", mapIndex, levelIndex);
    engine::Ref<engine::Template> tpl = engine::Resources::Load<engine::Template>(path);
    if (!tpl) {
        engine::Log::Error("Not found ItemInteractable ", path);
        return;
    }
    engine::GameObject* copy = engine::Instantiate(tpl, &parent, true);
    if (!copy) return;
    // Collected as Refs up front: ContainItemInit may drop objects, and a container destroyed that
    // way reads as null when its turn comes.
    std::vector<engine::Ref<InteractableItem>> containers;
    for (InteractableItem* c : copy->GetComponentsInChildren<InteractableItem>(false))
        containers.emplace_back(c);
    for (const engine::Ref<InteractableItem>& container : containers) {
        if (!container) continue;
        const std::string& name = container->gameObject().name;
        const LevelRecord<ItemDataInteractable>* found = FindInteractable(table, name);
        if (!found) {
            // Only this container stays unregistered; the ones after it are still matched.
            engine::Log::Error("name in prefab not same name in json . name in json : ", name,
                               ": name prefab : ");
            continue;
        }
        // FindInteractable returns just entries that have a record, so it can be dereferenced
        // without a test.
        const ItemDataInteractable& r = *found->record;
        container->id = r.id;
        // Entries are paired by position, so too few would leave objects without one: 3 held with
        // 2 entries is refused, 2 held with 3 goes on.
        if (size_t held = container->HeldItemCount(); r.itemInits.size() < held) {
            engine::Log::Error(Where(found->key), ": container '", name, "' holds ", held,
                               " hidden objects but \"itemInits\" has ", r.itemInits.size(),
                               " entries; left unregistered");
            continue;
        }
        container->ContainItemInit(r.itemInits);
    }
}

// The first match wins when names repeat. The pointer leads into table and is good for as long as
// the table is unchanged.
const LevelRecord<ItemDataInteractable>* JsonCreator::FindInteractable(
    const std::vector<LevelRecord<ItemDataInteractable>>& table, const std::string& nameItem) {
    for (const auto& r : table)
        if (r.record && r.record->itemName == nameItem) return &r;
    return nullptr;
}

const ItemDataInteractable* JsonCreator::GetInteractableItem(
    const std::vector<LevelRecord<ItemDataInteractable>>& table, const std::string& nameItem) {
    const LevelRecord<ItemDataInteractable>* r = FindInteractable(table, nameItem);
    return r ? &*r->record : nullptr;
}

}  // namespace game

ENGINE_COMPONENT(game::JsonCreator)
