// The JSON form of saved values. A map is an object whose member names are its keys as text, a list or set an array,
// a record described with Boost.Describe an object of its fields in order, and an enumeration its integer code.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/AssetJson.h"

namespace holdout::SaveJson {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = std::ranges::range<T> && !Map<T> && !std::same_as<T, std::string>;

inline void Require(bool condition) {
    if (!condition) throw std::invalid_argument("saved value has another shape");
}

template <class Key>
std::string KeyToText(const Key& key) {
    if constexpr (std::same_as<Key, std::string>) {
        return key;
    } else {
        return std::to_string(static_cast<int>(key));
    }
}

template <class Key>
Key KeyFromText(const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
        return text;
    } else {
        int code = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
        Require(error == std::errc() && end == text.data() + text.size());
        return static_cast<Key>(code);
    }
}

template <class T>
Json Encode(const T& value) {
    Json json = List<T> ? Json::array() : Json::object();
    if constexpr (Record<T>) {
        ForEachRecordField(value, [&](auto name, const auto& field) { json[std::string(name)] = Encode(field); });
    } else if constexpr (Map<T>) {
        for (const auto& [key, entry] : value) json[KeyToText(key)] = Encode(entry);
    } else if constexpr (List<T>) {
        for (const auto& entry : value) json.push_back(Encode(entry));
    } else {
        json = value;
    }
    return json;
}

/// Throws when the JSON has another shape. A record's missing fields keep their defaults.
template <class T>
T Decode(const Json& json) {
    T value{};
    if constexpr (Record<T>) {
        Require(json.is_object());
        ForEachRecordField(value, [&]<class Field>(auto name, Field& field) {
            if (const auto member = json.find(std::string(name)); member != json.end()) field = Decode<Field>(*member);
        });
    } else if constexpr (Map<T>) {
        Require(json.is_object());
        for (const auto& member : json.items()) {
            value[KeyFromText<typename T::key_type>(member.key())] = Decode<typename T::mapped_type>(member.value());
        }
    } else if constexpr (List<T>) {
        Require(json.is_array());
        for (const Json& entry : json) value.insert(value.end(), Decode<typename T::value_type>(entry));
    } else if constexpr (std::is_enum_v<T> || std::same_as<T, int>) {
        Require(json.is_number_integer() && json.get<double>() == json.get<int>());
        value = static_cast<T>(json.get<int>());
    } else {
        json.get_to(value);
    }
    return value;
}

} // namespace holdout::SaveJson
