#pragma once
// A facade's table of its platform's numbers for the engine's values, pairs of {value,
// number}, and the one lookup of either in it. The tables are each dialect's own words.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace desk {

// The number the table gives `value`, the first where it gives several; `otherwise` where it
// gives none.
template <class Value, class Number, std::size_t N>
constexpr Number numberOf(const std::pair<Value, Number> (&table)[N],
                          std::type_identity_t<Value> value, std::type_identity_t<Number> otherwise)
{
    for (const auto& [v, n] : table)
        if (v == value)
            return n;
    return otherwise;
}

// The value the table gives `number`, likewise.
template <class Value, class Number, std::size_t N>
constexpr Value valueOf(const std::pair<Value, Number> (&table)[N],
                        std::type_identity_t<Number> number, std::type_identity_t<Value> otherwise)
{
    for (const auto& [v, n] : table)
        if (n == number)
            return v;
    return otherwise;
}

} // namespace desk
