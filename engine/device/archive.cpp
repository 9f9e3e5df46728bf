/*
 * Builds and reads CBOR through an in-memory JSON tree. Writing places each value into the
 * innermost open object or array, and the tree is encoded only once everything is closed. Reading
 * checks the nesting depth first, decodes the whole input, then walks the tree with a path of
 * steps whose last entry is the current value. The first failure is stored with that path, and
 * from then on no member or element can be entered, so a caller can run a whole field list and
 * check failed() once at the end.
 */
#include "engine/device/archive.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

#include "engine/device/json_kind.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A first pass over the CBOR that only counts nesting, so that the decoder, which recurses,
// never meets input nested deeper than kMaxDepth.
class DepthCheck {
public:
    explicit DepthCheck(int maxDepth) : m_maxDepth(maxDepth) {}
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(size_t) { return Open(); }
    bool key(std::string&) { return true; }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const Json::exception& e) {
        m_error = e.what();
        return false;
    }
    bool tooDeep() const { return m_tooDeep; }
    const std::string& error() const { return m_error; }

private:
    bool Open() {
        // With a limit of 64, the 64th open level passes and the 65th returns false, which stops
        // the parser before it goes deeper.
        m_tooDeep = ++m_depth > m_maxDepth;
        return !m_tooDeep;
    }
    bool Close() {
        --m_depth;
        return true;
    }
    int m_maxDepth;
    int m_depth = 0;
    bool m_tooDeep = false;
    std::string m_error;
};

// "[json.exception.parse_error.110] parse error at byte 3: ..." without the bracketed tag.
std::string WithoutTag(std::string_view what) {
    if (what.starts_with('[')) {
        if (const auto end = what.find("] "); end != std::string_view::npos)
            what.remove_prefix(end + 2);
    }
    return std::string(what);
}

}  // namespace

struct WriteArchive::State {
    Json root;
    // The pointers stay valid because only the innermost container grows: a parent gets no new
    // element until its child is closed.
    std::vector<Json*> open;  // the objects and arrays being written, innermost last
    std::string member;

    Json& Place(Json value) {
        // With nothing open the value becomes the root and replaces one written earlier.
        if (open.empty()) return root = std::move(value);
        Json& top = *open.back();
        // Writing the same member name twice keeps the later value.
        if (top.is_object()) return top[member] = std::move(value);
        top.push_back(std::move(value));
        return top.back();
    }
    void Close(Json::value_t kind) {
        // Catches an End with nothing open as well as one of the wrong kind, such as EndArray()
        // while an object is innermost.
        if (open.empty() || open.back()->type() != kind)
            throw std::logic_error("WriteArchive: End does not match Begin");
        open.pop_back();
    }
};

WriteArchive::WriteArchive() : m(std::make_unique<State>()) {}
// Defined here because unique_ptr needs the complete State to delete it.
WriteArchive::~WriteArchive() = default;

void WriteArchive::Int(int64_t value) { m->Place(value); }
void WriteArchive::UInt(uint64_t value) { m->Place(value); }
void WriteArchive::Float(double value) { m->Place(value); }
void WriteArchive::Bool(bool value) { m->Place(value); }
void WriteArchive::String(std::string_view value) { m->Place(std::string(value)); }
void WriteArchive::Null() { m->Place(nullptr); }
// Place() returns the value as stored in the tree, not the argument, so later writes through this
// pointer land in the document.
void WriteArchive::BeginObject() { m->open.push_back(&m->Place(Json::object())); }
void WriteArchive::Member(std::string_view name) { m->member = name; }
void WriteArchive::EndObject() { m->Close(Json::value_t::object); }
void WriteArchive::BeginArray() { m->open.push_back(&m->Place(Json::array())); }
void WriteArchive::EndArray() { m->Close(Json::value_t::array); }

std::string WriteArchive::Cbor() const {
    if (!m->open.empty()) throw std::logic_error("WriteArchive: an object or array is still open");
    std::string out;
    Json::to_cbor(m->root, out);
    return out;
}

struct ReadArchive::State {
    struct Step {
        const Json* value;
        std::string name;  // "coin" for a member, "[3]" for an element, empty at the top
    };
    Json root;
    // The steps point into root, which is not changed after decoding. The first step is the top
    // value and Leave() never removes it, so Here() has a value to return.
    std::vector<Step> path;
    std::string error;

    const Json& Here() const { return *path.back().value; }
};

ReadArchive::ReadArchive(std::unique_ptr<State> state) : m(std::move(state)) {}
ReadArchive::~ReadArchive() = default;
// A move hands over only the pointer to State, so the path's pointers into root stay valid. The
// moved-from archive has no State and may only be assigned to or destroyed.
ReadArchive::ReadArchive(ReadArchive&&) noexcept = default;
ReadArchive& ReadArchive::operator=(ReadArchive&&) noexcept = default;

Result<ReadArchive> ReadArchive::FromCbor(std::string_view cbor) {
    // The decoder may throw on sizes beyond reason even when asked not to; nothing escapes.
    try {
        DepthCheck check(kMaxDepth);
        if (!Json::sax_parse(cbor, &check, Json::input_format_t::cbor)) {
            // The engine:: prefix is needed: inside the class, plain Fail names the member that
            // marks an archive as failed.
            if (check.tooDeep()) return engine::Fail("nested deeper than {} levels", kMaxDepth);
            return engine::Fail("not valid CBOR: {}", WithoutTag(check.error()));
        }
        auto state = std::make_unique<State>();
        state->root = Json::from_cbor(cbor, /*strict=*/true, /*allow_exceptions=*/false);
        if (state->root.is_discarded()) return engine::Fail("not valid CBOR");
        state->path.push_back({&state->root, {}});
        return ReadArchive(std::move(state));
    } catch (const std::exception& e) {
        return engine::Fail("not valid CBOR: {}", WithoutTag(e.what()));
    }
}

std::optional<int64_t> ReadArchive::Int() {
    const Json& v = m->Here();
    // Non-negative CBOR integers decode as unsigned. This test must come first because
    // is_number_integer() is also true for unsigned values, and 2^63 would then skip the range
    // check.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return static_cast<int64_t>(u);
        Fail("out of range");
        return std::nullopt;
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    Fail(fmt::format("expects an integer, found {}", JsonKind(v.type())));
    return std::nullopt;
}

std::optional<uint64_t> ReadArchive::UInt() {
    const Json& v = m->Here();
    if (v.is_number_unsigned()) return v.get<uint64_t>();
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i >= 0) return static_cast<uint64_t>(i);
        Fail("out of range");
        return std::nullopt;
    }
    Fail(fmt::format("expects an integer, found {}", JsonKind(v.type())));
    return std::nullopt;
}

std::optional<double> ReadArchive::Float() {
    const Json& v = m->Here();
    // Large integers may round: 9007199254740993 (2^53 + 1) reads as 9007199254740992.
    if (v.is_number()) return v.get<double>();
    Fail(fmt::format("expects a number, found {}", JsonKind(v.type())));
    return std::nullopt;
}

std::optional<bool> ReadArchive::Bool() {
    const Json& v = m->Here();
    if (v.is_boolean()) return v.get<bool>();
    Fail(fmt::format("expects a boolean, found {}", JsonKind(v.type())));
    return std::nullopt;
}

std::optional<std::string> ReadArchive::String() {
    const Json& v = m->Here();
    if (v.is_string()) return v.get<std::string>();
    Fail(fmt::format("expects a string, found {}", JsonKind(v.type())));
    return std::nullopt;
}

bool ReadArchive::IsNull() const { return m->Here().is_null(); }

bool ReadArchive::ExpectObject() {
    if (m->Here().is_object()) return true;
    Fail(fmt::format("expects an object, found {}", JsonKind(m->Here().type())));
    return false;
}

std::vector<std::string> ReadArchive::MemberNames() const {
    std::vector<std::string> names;
    const Json& v = m->Here();
    if (!v.is_object()) return names;
    names.reserve(v.size());
    // Names come in sorted order, not the order they were written, since the default nlohmann
    // object is a std::map.
    for (const auto& item : v.items()) names.push_back(item.key());
    return names;
}

bool ReadArchive::EnterMember(std::string_view name) {
    // ExpectObject() fails the archive when the value is not an object, while a missing member
    // just answers false. Call Leave() only after a true result, or it steps out of the enclosing
    // value.
    if (failed() || !ExpectObject()) return false;
    const Json& v = m->Here();
    const auto it = v.find(name);
    if (it == v.end()) return false;
    m->path.push_back({&*it, std::string(name)});
    return true;
}

std::optional<size_t> ReadArchive::ArraySize() {
    const Json& v = m->Here();
    if (v.is_array()) return v.size();
    Fail(fmt::format("expects an array, found {}", JsonKind(v.type())));
    return std::nullopt;
}

bool ReadArchive::EnterElement(size_t index) {
    const Json& v = m->Here();
    // Unlike in EnterMember(), a value of the wrong kind does not fail the archive here, nor does
    // an index past the end; ArraySize() is what reports a non-array.
    if (failed() || !v.is_array() || index >= v.size()) return false;
    m->path.push_back({&v[index], fmt::format("[{}]", index)});
    return true;
}

void ReadArchive::Leave() {
    if (m->path.size() > 1) m->path.pop_back();
}

void ReadArchive::Fail(std::string_view what) {
    if (!m->error.empty()) return;
    std::string where;
    for (const auto& step : m->path) {
        // Steps "players", "[3]" and "coin" join as "players[3].coin": an index follows directly,
        // and the unnamed top adds nothing, so no dot leads.
        if (!where.empty() && !step.name.starts_with('[')) where += '.';
        where += step.name;
    }
    m->error = where.empty() ? std::string(what) : fmt::format("{}: {}", where, what);
}

bool ReadArchive::failed() const { return !m->error.empty(); }
const std::string& ReadArchive::error() const { return m->error; }

}  // namespace engine
