#pragma once
// The save record: all of the player's progress and settings, stored whole under one key.
#include <string>
#include <vector>

#include "core/DailyTaskData.h"
#include "core/ItemFoundList.h"
#include "core/MapData.h"
#include "core/StateSpin.h"
#include "core/StateUser.h"
#include "core/TypesGit.h"
#include "engine/data/Fields.h"

namespace game {

class GameData {
public:
    std::vector<ItemFoundList> itemFoundLists;  // one per episode played on a normal map
    std::vector<std::string> itemCollection;    // picture name of every object ever found, each once
    std::vector<MapData> mapDatas;              // position m - 1 holds map m
    std::vector<TypesGit> typesGitsDailyBonus;
    std::vector<std::string> finishedEventDay;
    int currentMap = 1;
    int currentLevel = 1;  // goes on counting past the map's last episode
    int coin = 100;
    int hintNum = 5;
    int magNum = 3;
    int compassNum = 3;
    bool firstUseCompass = true;
    std::string lastReceiveDailyBonusTime;
    std::string lastReceiveDailyGiftTime;
    std::string lastReceiveSpinTime;
    std::string dayChest;  // the record's creation time, invariant text
    int spinFreeCount = 1;
    int spinAdCount = 2;
    int currentDailyBonusDay = 0;
    int currentIndexChest = 0;
    int indexLanguage = 0;
    int rewardedVideoCount = 0;
    bool isFreeAds = false;
    bool isPopupRate = false;
    bool isMuteMusic = false;
    bool isMuteSound = false;
    bool isMuteVibrate = false;
    bool firstTutLightBulb = false;
    bool firstTutMagnet = false;
    bool firstTutCompass = false;
    bool tutItem = false;
    bool tutItemInteractable = false;
    bool firstGame = true;  // while true every scene load saves and reloads the record
    StateSpin stateSpin = StateSpin::SpinNormal;
    StateUser stateUser = StateUser::Normal;
    std::string dateTask;  // the smallest date, invariant text
    std::vector<DailyTaskData> dailyTasks;
    bool isCompleteAllTask = false;
    int key = 0;  // change it through DataManager::SetKey so listeners hear of it
    bool firstTutInLoading = false;

    GameData();

    // The progress record of map mapIndex (from 1), appended when the list has none.
    MapData& MapRecord(int mapIndex);

    // Every field under its own name, in declaration order.
    void Fields(engine::Fields& f);
    // After a load: brings the values the game indexes with back into range, one warning naming each
    // field it changes; values in range stay as they are. mapCards: the number of map cards. True when
    // it changed something.
    bool Repair(int mapCards);
};

}  // namespace game
