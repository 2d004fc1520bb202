// Names, values and parsing of enumerations described with Boost.Describe. Such an enumeration prints by name
// through fmt.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace holdout {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

namespace detail {

template <class E, template <class...> class List, class... Member>
constexpr std::array<E, sizeof...(Member)> ValuesOf(List<Member...>) {
    return {Member::value...};
}

template <template <class...> class List, class... Member>
constexpr std::array<std::string_view, sizeof...(Member)> NamesOf(List<Member...>) {
    return {Member::name...};
}

template <class E>
inline constexpr auto kEnumValues = ValuesOf<E>(boost::describe::describe_enumerators<E>{});

template <class E>
inline constexpr auto kEnumNames = NamesOf(boost::describe::describe_enumerators<E>{});

} // namespace detail

/// The member's integer code.
template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

/// Every member, in the order described.
template <DescribedEnum E>
constexpr const auto& EnumValues() {
    return detail::kEnumValues<E>;
}

/// The member's name, valid for the whole process; empty for a code that is no member.
template <DescribedEnum E>
constexpr std::string_view EnumName(E value) {
    for (std::size_t i = 0; i < EnumValues<E>().size(); ++i) {
        if (EnumValues<E>()[i] == value) return detail::kEnumNames<E>[i];
    }
    return {};
}

template <DescribedEnum E>
constexpr bool IsDefined(E value) {
    return !EnumName(value).empty();
}

template <DescribedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumValues<E>().size(); ++i) {
        if (detail::kEnumNames<E>[i] == name) return EnumValues<E>()[i];
    }
    return std::nullopt;
}

/// The member's name, or the code in decimal when it is no member.
template <DescribedEnum E>
std::string ToString(E value) {
    return IsDefined(value) ? std::string(EnumName(value)) : std::to_string(ToInt(value));
}

} // namespace holdout

template <class E>
struct fmt::formatter<E, char, std::enable_if_t<holdout::DescribedEnum<E>>> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(E value, Context& context) const {
        const std::string_view name = holdout::EnumName(value);
        if (name.empty()) return fmt::format_to(context.out(), "{}", holdout::ToInt(value));
        return fmt::formatter<std::string_view>::format(name, context);
    }
};
