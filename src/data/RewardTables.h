// The tables of the shop, the treasure boxes, the calendars, sharing and the tasks.
#pragma once

#include "data/Enums.h"

#include <string>
#include <vector>

namespace holdout {

/// The daily shop at one treasure-box level: how often each quality is offered, and its coins per fragment.
struct DailyShopData {
    int level = 1;
    int greenWeight = 0, blueWeight = 0, purpleWeight = 0, goldWeight = 0, redWeight = 0;
    int greenPrice = 0, bluePrice = 0, purplePrice = 0, goldPrice = 0, redPrice = 0;
};
BOOST_DESCRIBE_STRUCT(DailyShopData, (),
                      (level, greenWeight, blueWeight, purpleWeight, goldWeight, redWeight, greenPrice, bluePrice,
                       purplePrice, goldPrice, redPrice))

struct DailyShopConfigAsset {
    std::vector<DailyShopData> dailyShopDatas;
};
BOOST_DESCRIBE_STRUCT(DailyShopConfigAsset, (), (dailyShopDatas))

/// One draw of a box: the weights of each quality, and of getting 1, 3, 5 or 10 fragments.
struct TreasureBoxData {
    int greenQuality = 0, blueQuality = 0, purpleQuality = 0, goldQuality = 0, redQuality = 0;
    int weight1 = 0, weight3 = 0, weight5 = 0, weight10 = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureBoxData, (),
                      (greenQuality, blueQuality, purpleQuality, goldQuality, redQuality, weight1, weight3, weight5,
                       weight10))

struct TreasureBoxLevelData {
    int boxLevel = 1;
    int requiredExp = 0; ///< to rise to this level from the one below
    TreasureBoxData normalTreasureBoxData;
    TreasureBoxData rareTreasureBoxData;
};
BOOST_DESCRIBE_STRUCT(TreasureBoxLevelData, (), (boxLevel, requiredExp, normalTreasureBoxData, rareTreasureBoxData))

struct TreasureBoxConfigAsset {
    std::vector<TreasureBoxLevelData> treasureBoxLevelDatas;
};
BOOST_DESCRIBE_STRUCT(TreasureBoxConfigAsset, (), (treasureBoxLevelDatas))

struct SignInData {
    DayOfHalfMonth day = DayOfHalfMonth::第一天;
    SignRewardType rewardType{};
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(SignInData, (), (day, rewardType, rewardAmount))

struct SignInConfigAsset {
    std::vector<SignInData> signInDatas;
};
BOOST_DESCRIBE_STRUCT(SignInConfigAsset, (), (signInDatas))

struct SevenDayData {
    DayOfWeek day = DayOfWeek::第一天;
    SevenDayRewardType rewardType{};
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(SevenDayData, (), (day, rewardType, rewardAmount))

struct SevenDayConfigAsset {
    std::vector<SevenDayData> sevenDayDatas;
};
BOOST_DESCRIBE_STRUCT(SevenDayConfigAsset, (), (sevenDayDatas))

struct ShareRewardData {
    BonusRType rewardType{};
    int rewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(ShareRewardData, (), (rewardType, rewardAmount))

struct ShareRewardConfigAsset {
    std::vector<ShareRewardData> firstShareRewardDatas; ///< for the first share ever
    std::vector<ShareRewardData> dailyShareRewardDatas;
};
BOOST_DESCRIBE_STRUCT(ShareRewardConfigAsset, (), (firstShareRewardDatas, dailyShareRewardDatas))

struct Task {
    int id = 0; ///< above 0 and unique within its period; progress and claims are saved under it
    TaskType taskType{};
    std::string title; ///< in a 随机武器击杀怪物 task, "x" stands for the gun type
    int targetCount = 1;
    BonusRType bonusRType{};
    int amount = 0;
    int activity = 0; ///< points that the claim adds
    std::string description;
};
BOOST_DESCRIBE_STRUCT(Task, (), (id, taskType, title, targetCount, bonusRType, amount, activity, description))

/// A chest on the activity bar.
struct TaskReward {
    int id = 0; ///< its claim is saved under it
    int requiredActivity = 0;
    BonusRType bonusRType{};
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(TaskReward, (), (id, requiredActivity, bonusRType, amount))

/// The tasks and chests of one period.
struct TaskDefinition {
    std::vector<TaskReward> rewards;
    std::vector<Task> tasks;
};
BOOST_DESCRIBE_STRUCT(TaskDefinition, (), (rewards, tasks))

struct TaskConfigAsset {
    TaskDefinition dailyTask;
    TaskDefinition weekTask;
};
BOOST_DESCRIBE_STRUCT(TaskConfigAsset, (), (dailyTask, weekTask))

} // namespace holdout
