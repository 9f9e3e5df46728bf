// One value of an analytics event: a number, a flag, a text or an array of one of them. The log
// server is told the type by a tag in front of the value; the analytics services get it as JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tavrin {

class LogValue {
public:
    using Variant = std::variant<int, float, bool, int64_t, double, std::vector<int>,
                                 std::vector<float>, std::vector<bool>, std::vector<int64_t>,
                                 std::vector<double>, std::vector<std::string>, std::string>;

    LogValue(int v) : m_value(v) {}
    LogValue(long v) : m_value(int64_t{v}) {}
    LogValue(long long v) : m_value(int64_t{v}) {}
    LogValue(float v) : m_value(v) {}
    LogValue(double v) : m_value(v) {}
    LogValue(bool v) : m_value(v) {}
    LogValue(std::string v) : m_value(std::move(v)) {}
    LogValue(std::string_view v) : m_value(std::string(v)) {}
    LogValue(const char* v) : m_value(std::string(v)) {}
    LogValue(std::vector<int> v) : m_value(std::move(v)) {}
    LogValue(std::vector<float> v) : m_value(std::move(v)) {}
    LogValue(std::vector<bool> v) : m_value(std::move(v)) {}
    LogValue(std::vector<int64_t> v) : m_value(std::move(v)) {}
    LogValue(std::vector<double> v) : m_value(std::move(v)) {}
    LogValue(std::vector<std::string> v) : m_value(std::move(v)) {}

    const Variant& value() const { return m_value; }

    // The value's own text: decimal numbers, "True" / "False", array elements joined by ";".
    std::string Text() const;
    // As the log server's query takes it: a type tag and the text, texts escaped.
    std::string QueryText() const;
    nlohmann::json Json() const;

private:
    Variant m_value;
};

// An event's pairs, in the order the caller gave them.
using LogParams = std::vector<std::pair<std::string, LogValue>>;

// The pairs with each key once, at its first position and with its last value.
LogParams MergeKeys(const LogParams& pairs);

}  // namespace Tavrin
