/*
 * Runs a script of one-line commands against the launched game and writes one JSON line for each.
 * RunScript splits a line into words, Answer picks the table entry that fits both the name and the
 * word count, and that entry's lambda acts on the game or fills in the answer. Exceptions from a
 * command stop at Answer and become an `ok` of false, so later lines still run.
 */
#include <iostream>
#include <iterator>
#include <sstream>

#include "battle/control/MapManager.h"
#include "battle/units/Collision.h"
#include "battle/units/PlayerController.h"
#include "battle/units/TowerBase.h"
#include "engine/gui/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "playtest/Modes.h"
#include "playtest/bot/Bot.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

using Words = std::vector<std::string>;

// Takes the word only if the number fills it: "12px" stops at the p and throws. "inf", "nan" and
// the overflowing "1e999" are read to their end, so isfinite has to turn them away.
double NumberOf(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    if (*end != '\0' || !std::isfinite(number)) throw Failure("{} is not a number", word);
    return number;
}

// Reads two words unchecked, relying on the count of 2 in the command table.
Vec2 PairOf(const Words& words) { return {NumberOf(words[0]), NumberOf(words[1])}; }

// A script speaks in the pixels of its pictures, from the top left corner.
Vec2 Flipped(Vec2 point) { return {point.x, static_cast<float>(Screen::Size().y) - point.y}; }

// The engine's y grows upwards, so the top left corner is min.x with max.y. On a picture 800 high,
// a rectangle from (100, 600) to (300, 700) becomes [100, 100, 200, 100].
Json Describe(const Object& object) {
    const Rect rect = VisibleRect(object);
    const Vec2 corner = Flipped({rect.min.x, rect.max.y}), size = rect.Size();
    return {{"path", TargetOf(object)},
            {"rect", {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)}}};
}

// The three lists are made first, so a screen without texts still answers an empty array under
// that key.
Json Ui() {
    Json ui{{"panels", Json::array()}, {"texts", Json::array()}, {"controls", Json::array()}};
    for (const Object* panel : OpenPanels()) ui["panels"].push_back(panel->Name());
    for (const Object* text : VisibleTexts()) {
        ui["texts"].emplace_back(Describe(*text))["text"] = text->Get<Text>()->GetText();
    }
    for (const Object* control : VisibleControls()) {
        ui["controls"].emplace_back(Describe(*control))["enabled"] = IsEnabled(*control);
    }
    return ui;
}

Json Battle(const MapManager& map, const PlayerController& player) {
    std::vector<Object*> zombies;
    Object::FindAllWithTag(Tags::kEnemy, zombies);
    const auto isTower = [](const Object* object) { return object->ActiveSelf() && object->Get<TowerBase>(); };
    const Vec2 position = player.GetObject().Position();
    // The map counts rounds from 0 and the answer from 1. Of 10 rounds, 9 reads as 10, and the cap
    // keeps 10 from reading as 11.
    return {{"round", std::min(map.CurrentRound() + 1, map.GetTotalRoundCount())},
            {"silver", map.CurrentCoin()},
            {"hp", player.currentHP},
            {"player", {position.x, position.y}},
            {"zombies", zombies.size()},
            {"towers", std::ranges::count_if(map.GetObject().Children(), isTower)}};
}

Json State() {
    Json state{{"scene", Scenes::ActiveName()},
               {"timeScale", Time::Scale()},
               {"errors", Log::Count(Log::Level::Error)},
               {"prefs", Json::object()}};
    for (const auto& entry : Prefs::All()) {
        std::visit([&](const auto& value) { state["prefs"][entry.first] = value; }, entry.second);
    }
    // The key is present only while a MapManager exists; a player must exist along with it.
    if (MapManager::Exists()) state["battle"] = Battle(*MapManager::I(), *PlayerController::I());
    return state;
}

void Shot(const std::string& file) {
    if (!Screen::SavePicture(file)) throw Failure("cannot write {}", file);
}

struct Command {
    std::string_view name;
    std::size_t argumentCount;
    void (*run)(const Words& arguments, Json& answer);
};

// "tap 10 20" means a pixel, while "tap 10" means a target named 10. The stick's pair is a tilt,
// not a pixel, and so is not flipped.
constexpr Command kCommands[] = {
    {"wait", 1, [](const Words& w, Json&) { Wait(NumberOf(w[0])); }},
    {"tap", 1, [](const Words& w, Json&) { Tap(w[0]); }},
    {"tap", 2, [](const Words& w, Json&) { Tap(Flipped(PairOf(w))); }},
    {"drag", 2, [](const Words& w, Json&) { Drag(w[0], w[1]); }},
    {"stick", 2, [](const Words& w, Json&) { Stick(PairOf(w)); }},
    {"away", 1, [](const Words& w, Json&) { Away(NumberOf(w[0])); }},
    {"fight", 0, [](const Words&, Json& answer) { answer["won"] = Fight(); }},
    {"ui", 0, [](const Words&, Json& answer) { answer.update(Ui()); }},
    {"state", 0, [](const Words&, Json& answer) { answer.update(State()); }},
    {"shot", 1, [](const Words& w, Json&) { Shot(w[0]); }},
};

Json Answer(const std::string& name, const Words& arguments) {
    try {
        const auto* command = std::ranges::find_if(
            kCommands, [&](const Command& c) { return c.name == name && c.argumentCount == arguments.size(); });
        if (command == std::end(kCommands)) throw Failure("no command {} of {} arguments", name, arguments.size());
        Json answer{{"ok", true}};
        // The entry was matched by its count, so its lambda may index that many words without a
        // check.
        command->run(arguments, answer);
        return answer;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

} // namespace

void RunScript(const Options& options, std::istream& commands, std::ostream& answers) {
    Launch(options);
    for (std::string line; std::getline(commands, line);) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name.starts_with('#')) continue;
        // The iterator goes on after the name, which the stream has already given up. endl
        // flushes, so a program at the other end of a pipe can read this answer before it sends
        // the next command.
        answers << LineOf(Answer(name, Words(std::istream_iterator<std::string>(words), {}))) << std::endl;
    }
    Quit();
}

} // namespace holdout::playtest
