/*
 * Converts single values to and from JSON, with a Converter specialisation for each kind: truth
 * values, whole numbers, floating-point numbers, text, optionals and enumerations. Reading checks
 * the JSON kind, and the range of numbers, before it assigns, and reports a mismatch through
 * detail::Fail or detail::Expected. Optionals and enumerations hand the work to the converter of
 * the type inside them, so its checks and messages apply to them too.
 */
#pragma once

#include "packages/savesystem/Converter.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace SaveSystem {

template <>
struct Converter<bool> {
    static std::string TypeName() { return "bool"; }
    static constexpr bool AcceptsNull = false;
    static void Write(bool value, Json& out) { out = value; }
    static void Read(const Json& in, bool& value, const TypeRegistry&) {
        if (!in.is_boolean()) detail::Expected("a truth value", in);
        value = in.get<bool>();
    }
};

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, char>)struct Converter<T> {
    static std::string TypeName() {
        // The name depends on sign and width only: std::int16_t gives "int" and std::uint64_t
        // gives "ulong".
        if constexpr (std::is_signed_v<T>)
            return sizeof(T) <= 4 ? "int" : "long";
        else
            return sizeof(T) <= 4 ? "uint" : "ulong";
    }
    static constexpr bool AcceptsNull = false;
    static void Write(T value, Json& out) { out = value; }
    static void Read(const Json& in, T& value, const TypeRegistry&) {
        // Comes before the signed test because is_number_integer is also true for unsigned values,
        // and one above the std::int64_t maximum would not survive get<std::int64_t>.
        if (in.is_number_unsigned()) {
            const auto v = in.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) OutOfRange();
            value = static_cast<T>(v);
        } else if (in.is_number_integer()) {
            const auto v = in.get<std::int64_t>();
            // An unsigned T has minimum 0, so -1 fails the first test. The v > 0 guard keeps
            // negative numbers out of the unsigned comparison, where -1 would turn into
            // 18446744073709551615 and be refused even for a signed T.
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                OutOfRange();
            value = static_cast<T>(v);
        } else if (in.is_number_float()) {
            // A whole number written with a fraction part ("3.0") is still that number.
            const double v = in.get<double>();
            if (!std::isfinite(v) || v != std::trunc(v)) detail::Fail("expected a whole number, found " + in.dump());
            // The upper bound is exclusive because the 64-bit maximum has no exact double:
            // 9223372036854775807 rounds to 9223372036854775808.0, and adding 1.0 leaves it there.
            // That value is refused before the cast, which would be undefined for it. For
            // std::int32_t the bound is exactly 2147483648.0.
            if (v < static_cast<double>(std::numeric_limits<T>::min()) ||
                v >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
                OutOfRange();
            value = static_cast<T>(v);
        } else {
            detail::Expected("a whole number", in);
        }
    }

private:
    [[noreturn]] static void OutOfRange() { detail::Fail("whole number out of range for " + TypeName()); }
};

namespace detail {

inline double ReadFinite(const Json& in) {
    if (!in.is_number()) Expected("a number", in);
    const double v = in.get<double>();
    if (!std::isfinite(v)) Fail("number out of range");
    return v;
}

inline void RefuseNonFinite(double v) {
    // JSON has no NaN or infinity: the writer would put null there and the file
    // would no longer read back.
    if (!std::isfinite(v)) Fail("non-finite number cannot be saved");
}

}  // namespace detail

template <>
struct Converter<double> {
    static std::string TypeName() { return "double"; }
    static constexpr bool AcceptsNull = false;
    static void Write(double value, Json& out) {
        detail::RefuseNonFinite(value);
        out = value;
    }
    static void Read(const Json& in, double& value, const TypeRegistry&) { value = detail::ReadFinite(in); }
};

template <>
struct Converter<float> {
    static std::string TypeName() { return "float"; }
    static constexpr bool AcceptsNull = false;
    static void Write(float value, Json& out) {
        detail::RefuseNonFinite(value);
        // The shortest text of the float, so 0.1f is saved as 0.1, not 0.10000000149011612.
        char buf[32];
        // to_chars writes no terminating zero, so end marks where the text stops. Parsing it as a
        // double gives the double nearest to that decimal text, which the JSON writer can print
        // just as briefly.
        const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        double wide = value;
        std::from_chars(buf, end, wide);
        out = wide;
    }
    static void Read(const Json& in, float& value, const TypeRegistry&) {
        const double v = detail::ReadFinite(in);
        // Tested before the narrowing cast: 1e39 is a finite double but lies beyond the float
        // range.
        if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
            detail::Fail("number out of range for float");
        value = static_cast<float>(v);
    }
};

template <>
struct Converter<std::string> {
    static std::string TypeName() { return "string"; }
    static constexpr bool AcceptsNull = false;
    static void Write(const std::string& value, Json& out) { out = value; }
    static void Read(const Json& in, std::string& value, const TypeRegistry&) {
        if (!in.is_string()) detail::Expected("text", in);
        value = in.get_ref<const std::string&>();
    }
};

/// A value that may be absent, saved as null (text that is null until first set).
template <class T>
struct Converter<std::optional<T>> {
    static std::string TypeName() { return Converter<T>::TypeName(); }
    static constexpr bool AcceptsNull = true;
    static void Write(const std::optional<T>& value, Json& out) {
        if (value)
            Converter<T>::Write(*value, out);
        else
            out = nullptr;
    }
    static void Read(const Json& in, std::optional<T>& value, const TypeRegistry& types) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        // Read into a local first, so a throw from the inner converter leaves the old value in
        // place.
        T v{};
        Converter<T>::Read(in, v, types);
        value = std::move(v);
    }
};

/// Enumerations are saved as their integer value. Each one names itself for the
/// type names of lists with a function found next to it:
/// `constexpr std::string_view SaveTypeName(LevelResult) { return "Game.LevelCompletion.Data.LevelResult"; }`
template <class E>
requires std::is_enum_v<E>
struct Converter<E> {
    using Underlying = std::underlying_type_t<E>;
    static std::string TypeName() {
        // Checked only when TypeName is instantiated, so an enumeration can be written and read
        // without SaveTypeName until something asks for its name.
        static_assert(
            requires { SaveTypeName(E{}); }, "declare SaveTypeName(E) next to the enumeration");
        return std::string(SaveTypeName(E{}));
    }
    static constexpr bool AcceptsNull = false;
    static void Write(E value, Json& out) { out = static_cast<Underlying>(value); }
    static void Read(const Json& in, E& value, const TypeRegistry& types) {
        Underlying raw{};
        // Only the underlying type's range is tested: with std::uint8_t, 256 fails, while 200 is
        // cast to E whether or not an enumerator has it.
        Converter<Underlying>::Read(in, raw, types);
        value = static_cast<E>(raw);
    }
};

}  // namespace SaveSystem
