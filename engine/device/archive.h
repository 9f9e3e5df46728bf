// The two sides of a field list. A type names its members once,
//
//     template <class A> void Fields(A& a) { a("coin", coin); a("level", level); }
//
// (or in a free function `template <class A> void Fields(A& a, Record& r)` found by ADL), and
// that one list writes the type into a WriteArchive and reads it back from a ReadArchive. How a
// member's type is written is Serial<T>'s matter (serial.h); a later layer adds its own types by
// specialising Serial<T> with the primitives below.
//
// Reading is tolerant: a member missing from the data keeps the value it had (its default), and
// members the list doesn't name are ignored. A member of the wrong type fails the whole read with
// a message that names the member's path.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/result.h"

namespace engine {

template <class T>
struct Serial;

class WriteArchive {
public:
    WriteArchive();
    ~WriteArchive();
    WriteArchive(const WriteArchive&) = delete;
    WriteArchive& operator=(const WriteArchive&) = delete;

    template <class T>
    void operator()(std::string_view name, const T& value) {
        Member(name);
        Serial<T>::Write(*this, value);
    }

    // The primitives that Serial<T>::Write is made of. Each writes one value where the archive
    // stands: the top, the member named by the last Member() of an object, or the next element
    // of an array.
    void Int(int64_t value);
    void UInt(uint64_t value);
    void Float(double value);
    void Bool(bool value);
    void String(std::string_view value);
    void Null();
    void BeginObject();
    void Member(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    // What was written, encoded as CBOR.
    std::string Cbor() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

class ReadArchive {
public:
    // Nesting deeper than this is refused before it is decoded, so that no input can exhaust the
    // stack.
    static constexpr int kMaxDepth = 64;

    // Decodes CBOR; fails on bad or trailing bytes and on nesting deeper than kMaxDepth.
    static Result<ReadArchive> FromCbor(std::string_view cbor);

    ~ReadArchive();
    ReadArchive(ReadArchive&&) noexcept;
    ReadArchive& operator=(ReadArchive&&) noexcept;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!EnterMember(name)) return;
        Serial<T>::Read(*this, value);
        Leave();
    }

    // The primitives that Serial<T>::Read is made of, on the value where the archive stands.
    // Each one that answers a value fails the archive and answers nothing when the value is of
    // another kind.
    std::optional<int64_t> Int();
    std::optional<uint64_t> UInt();
    std::optional<double> Float();  // integers are read as numbers too
    std::optional<bool> Bool();
    std::optional<std::string> String();
    bool IsNull() const;

    bool ExpectObject();
    std::vector<std::string> MemberNames() const;  // of the object where the archive stands
    // Steps into a member; false, staying put, when it is missing or the archive has failed.
    bool EnterMember(std::string_view name);

    std::optional<size_t> ArraySize();
    bool EnterElement(size_t index);

    // Steps back out of the member or element last entered.
    void Leave();

    // Fails the archive, naming where it stands; only the first failure is kept.
    void Fail(std::string_view what);
    bool failed() const;
    const std::string& error() const;

private:
    struct State;
    explicit ReadArchive(std::unique_ptr<State> state);
    std::unique_ptr<State> m;
};

}  // namespace engine
