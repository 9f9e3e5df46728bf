/*
 * Turns a typed event value into plain text, tagged query text or JSON by visiting the variant
 * that holds it. The two text forms share the number formatting and the array joining, so they
 * differ only in the type tag and in escaping. A separate helper reduces a list of pairs to one
 * per key.
 */
#include "sdk/log/log_value.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/net/url_escape.h"

namespace Tavrin {

namespace {

std::string One(int v) { return fmt::format("{}", v); }
std::string One(int64_t v) { return fmt::format("{}", v); }
std::string One(float v) { return fmt::format("{}", v); }
std::string One(double v) { return fmt::format("{}", v); }
std::string One(bool v) { return v ? "True" : "False"; }
std::string One(const std::string& v) { return v; }

template <class T>
std::string Joined(const std::vector<T>& values, bool escape) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ';';
        // The cast makes the element a plain T, so the choice of One follows the element type even
        // for the packed vector<bool>.
        std::string text = One(static_cast<T>(values[i]));
        // Escaping each element, not the joined text, leaves the separators themselves bare.
        out += escape ? engine::EscapeUrlComponent(text) : text;
    }
    return out;
}

// Lower-case tags mark single values and upper-case ones arrays: the int 5 gives _i5, the ints 1
// and 2 give _I1;2. A lone string gets no tag.
struct Tagged {
    std::string operator()(int v) const { return "_i" + One(v); }
    std::string operator()(float v) const { return "_f" + One(v); }
    std::string operator()(bool v) const { return "_b" + One(v); }
    std::string operator()(int64_t v) const { return "_l" + One(v); }
    std::string operator()(double v) const { return "_d" + One(v); }
    std::string operator()(const std::vector<int>& v) const { return "_I" + Joined(v, false); }
    std::string operator()(const std::vector<float>& v) const { return "_F" + Joined(v, false); }
    std::string operator()(const std::vector<bool>& v) const { return "_B" + Joined(v, false); }
    std::string operator()(const std::vector<int64_t>& v) const { return "_L" + Joined(v, false); }
    std::string operator()(const std::vector<double>& v) const { return "_D" + Joined(v, false); }
    std::string operator()(const std::vector<std::string>& v) const {
        return "_S" + Joined(v, true);
    }
    std::string operator()(const std::string& v) const { return engine::EscapeUrlComponent(v); }
};

}  // namespace

std::string LogValue::Text() const {
    return std::visit(
        []<class T>(const T& v) -> std::string {
            // A string has begin() too and must be excluded, since Joined takes only vectors.
            if constexpr (requires { v.begin(); } && !std::is_same_v<T, std::string>)
                return Joined(v, false);
            else
                return One(v);
        },
        m_value);
}

std::string LogValue::QueryText() const { return std::visit(Tagged{}, m_value); }

nlohmann::json LogValue::Json() const {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, m_value);
}

// The pairs a=1, b=2, a=3 become a=3, b=2.
LogParams MergeKeys(const LogParams& pairs) {
    LogParams merged;
    for (const auto& [key, value] : pairs) {
        auto it = std::find_if(merged.begin(), merged.end(),
                               [&](const auto& p) { return p.first == key; });
        if (it == merged.end())
            merged.emplace_back(key, value);
        else
            it->second = value;
    }
    return merged;
}

}  // namespace Tavrin
