#pragma once
// A component that takes part in loading and saving the record. DataManager finds every implementer in
// the loaded scenes and the persistent set, inactive ones too. Keep no pointer into the record past
// the call: the record is replaced at every scene load.
namespace game {

class GameData;

class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;
    // Take state from the record.
    virtual void LoadData(GameData& data) = 0;
    // Write private copies back into the record.
    virtual void SaveData(GameData& data) = 0;
};

}  // namespace game
