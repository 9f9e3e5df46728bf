// WeightedList<T>: items with positive whole weights, drawn at random in proportion to their
// weights in constant time by the alias method, computed in integers. Every change recomputes the
// tables at once. A policy says what a weight below 1 does: becomes 1, or is refused.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/type_name.h"

namespace Game {

// The policy is read at each change, so switching it leaves the weights already held alone.
// Despite its name, ThrowExceptionOnAdd also refuses bad weights in Insert and in the calls that
// set or shift weights.
enum class WeightErrorHandlingType { SetWeightToOne = 0, ThrowExceptionOnAdd = 1 };

// Carries an item and its weight into the list, which copies both; later changes to this record do
// not reach the list.
template <class T>
struct WeightedListItem {
    WeightedListItem(T item, int weight) : _item(std::move(item)), _weight(weight) {}
    T _item;
    int _weight;
};

// _list and _weights run in parallel: the same index means the same item, so every change must
// touch both and then call Recalculate. The totals and alias tables are derived from them and are
// stale until that call. Lookups by item need T to have ==, and Next needs a default value for T.
template <class T>
class WeightedList {
public:
    // Every weight times the number of items, and the sum of the weights, must fit in an int.
    explicit WeightedList(engine::Random rand = engine::Random::Fresh()) : _rand(rand) {}
    // The weights are taken as given, without the policy.
    explicit WeightedList(std::span<const WeightedListItem<T>> listItems,
                          engine::Random rand = engine::Random::Fresh())
        : _rand(rand) {
        for (const auto& li : listItems) {
            _list.push_back(li._item);
            _weights.push_back(li._weight);
        }
        Recalculate();
    }

    WeightErrorHandlingType BadWeightErrorHandling = WeightErrorHandlingType::SetWeightToOne;

    // Picks a column evenly, then keeps its item or takes its alias. For weights 1 and 3 the
    // tables are probabilities {2, 4} and alias {1, 0} with total 4: column 0 comes up half the
    // time and keeps item 0 for r 0 or 1, so item 0 has a chance of 1/4 and item 1 has 3/4.
    T Next() {
        if (_list.empty()) return T{};
        const int n = Count();
        const int i = _rand.Range(0, n);
        // Must come before the tables are read: with equal weights Recalculate leaves them all
        // zero.
        if (_areAllProbabilitiesIdentical) return _list[static_cast<size_t>(i)];
        const int r = _rand.Range(0, _totalWeight);
        const size_t at = static_cast<size_t>(i);
        return r < _probabilities[at] ? _list[at] : _list[static_cast<size_t>(_alias[at])];
    }

    // A refused weight leaves the list as it was.
    void Add(T item, int weight) {
        // Checked before either vector grows, since this call may throw.
        const int w = FixWeight(weight);
        _list.push_back(std::move(item));
        _weights.push_back(w);
        Recalculate();
    }
    void Add(std::span<const WeightedListItem<T>> listItems) {
        // All weights are checked before the first item goes in, so one refused weight keeps the
        // whole batch out.
        std::vector<int> weights;
        for (const auto& li : listItems) weights.push_back(FixWeight(li._weight));
        for (size_t i = 0; i < weights.size(); ++i) {
            _list.push_back(listItems[i]._item);
            _weights.push_back(weights[i]);
        }
        Recalculate();
    }
    void Insert(int index, T item, int weight) {
        // An index equal to Count() is allowed and appends.
        if (index < 0 || index > Count()) throw std::out_of_range("WeightedList::Insert");
        const int w = FixWeight(weight);
        _list.insert(_list.begin() + index, std::move(item));
        _weights.insert(_weights.begin() + index, w);
        Recalculate();
    }
    // Removes the first equal item. For a missing one IndexOf gives -1, which Check turns into
    // std::out_of_range; SetWeight and GetWeightOf behave the same way.
    void Remove(const T& item) { RemoveAt(IndexOf(item)); }
    void RemoveAt(int index) {
        Check(index);
        _list.erase(_list.begin() + index);
        _weights.erase(_weights.begin() + index);
        Recalculate();
    }
    void Clear() {
        _list.clear();
        _weights.clear();
        Recalculate();
    }

    void SetWeight(const T& item, int newWeight) { SetWeightAtIndex(IndexOf(item), newWeight); }
    void SetWeightAtIndex(int index, int newWeight) {
        Check(index);
        // FixWeight runs before the assignment, so a refused weight leaves the old one in place.
        _weights[static_cast<size_t>(index)] = FixWeight(newWeight);
        Recalculate();
    }
    int GetWeightOf(const T& item) const { return GetWeightAtIndex(IndexOf(item)); }
    int GetWeightAtIndex(int index) const {
        Check(index);
        return _weights[static_cast<size_t>(index)];
    }

    void AddWeightToAll(int weight) {
        // The smallest weight decides for all, so the whole change is refused before any weight
        // moves.
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd &&
            weight + _minWeight <= 0)
            throw std::invalid_argument(fmt::format(
                "Subtracting {} from all items would set weight to non-positive for at least "
                "one element.",
                -weight));
        std::vector<int> next;
        // Under SetWeightToOne each result is raised to at least 1, so a shift may not be
        // reversible: {2, 5} less 3 becomes {1, 2}, and adding 3 back gives {4, 5}.
        for (int w : _weights) next.push_back(FixWeight(w + weight));
        _weights = std::move(next);
        Recalculate();
    }
    void SubtractWeightFromAll(int weight) { AddWeightToAll(-weight); }
    void SetWeightOfAll(int weight) {
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd && weight <= 0)
            throw std::invalid_argument("Weight cannot be non-positive.");
        // FixWeight cannot throw here, because the test above has already refused the weights it
        // would refuse.
        for (int& w : _weights) w = FixWeight(weight);
        Recalculate();
    }

    int TotalWeight() const { return _totalWeight; }
    int MinWeight() const { return _minWeight; }
    int MaxWeight() const { return _maxWeight; }
    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const {
        Check(index);
        return _list[static_cast<size_t>(index)];
    }
    // A view into the list's own storage; do not keep it across a change to the list.
    std::span<const T> Items() const { return _list; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // A linear search with ==; among duplicates the first wins, and -1 means none.
    int IndexOf(const T& item) const {
        const auto it = std::find(_list.begin(), _list.end(), item);
        return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
    }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    // Strings a and b with weights 1 and 3 give "WeightedList<String>: TotalWeight:4, Min:1,
    // Max:3, Count:2, {a:1, b:3}".
    std::string ToString() const {
        std::string s =
            fmt::format("WeightedList<{}>: TotalWeight:{}, Min:{}, Max:{}, Count:{}, {{",
                        ShortTypeName(), _totalWeight, _minWeight, _maxWeight, Count());
        for (size_t i = 0; i < _list.size(); ++i)
            s += fmt::format("{}{}:{}", i ? ", " : "", _list[i], _weights[i]);
        return s + "}";
    }

    // The alias tables, for inspection.
    std::span<const int> probabilities() const { return _probabilities; }
    std::span<const int> alias() const { return _alias; }

private:
    int FixWeight(int weight) const {
        if (weight >= 1) return weight;
        if (BadWeightErrorHandling == WeightErrorHandlingType::ThrowExceptionOnAdd)
            throw std::invalid_argument("Weight cannot be non-positive");
        return 1;
    }

    void Check(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("WeightedList: index");
    }

    // Rebuilds everything derived from _weights in time linear in the count. It clears the old
    // results first, so it also serves an emptied list.
    void Recalculate() {
        const int n = Count();
        _totalWeight = _minWeight = _maxWeight = 0;
        _areAllProbabilitiesIdentical = false;
        _alias.assign(_list.size(), 0);
        _probabilities.assign(_list.size(), 0);
        std::vector<int> scaled, small, large;
        scaled.reserve(_list.size());
        for (size_t i = 0; i < _weights.size(); ++i) {
            const int w = _weights[i];
            // The first weight seeds both bounds; otherwise the minimum would stay at the 0 set
            // above.
            if (i == 0) _minWeight = _maxWeight = w;
            _minWeight = std::min(_minWeight, w);
            _maxWeight = std::max(_maxWeight, w);
            _totalWeight += w;
            // Scaled by the count, the average weight equals _totalWeight, so columns can be
            // filled in whole numbers without rounding.
            scaled.push_back(w * n);
        }
        // Also true for a single item and for an empty list, where both bounds are 0.
        if (_minWeight == _maxWeight) {
            _areAllProbabilitiesIdentical = true;
            return;
        }
        for (int i = 0; i < n; ++i)
            (scaled[static_cast<size_t>(i)] < _totalWeight ? small : large).push_back(i);
        // Each round completes one short column, topping it up from a tall one. For weights 1 and
        // 3, scaled is {2, 6} and the total 4: column 0 keeps 2 and takes 2 from item 1, which is
        // left with 6 + 2 - 4 = 4, a full column.
        while (!small.empty() && !large.empty()) {
            const auto l = static_cast<size_t>(small.back());
            small.pop_back();
            const int g = large.back();
            large.pop_back();
            const auto gi = static_cast<size_t>(g);
            _probabilities[l] = scaled[l];
            _alias[l] = g;
            scaled[gi] = scaled[gi] + scaled[l] - _totalWeight;
            (scaled[gi] < _totalWeight ? small : large).push_back(g);
        }
        // The scaled weights sum to exactly count times total, so what remains here is full
        // columns only. A threshold of _totalWeight is above every draw, so their alias is never
        // used.
        while (!large.empty()) {
            _probabilities[static_cast<size_t>(large.back())] = _totalWeight;
            large.pop_back();
        }
    }

    static std::string ShortTypeName() {
        if constexpr (std::is_same_v<T, std::string>) return "String";
        std::string_view name = engine::TypeName<T>();
        // Template arguments go first, so that a "::" inside them is not taken for the last one:
        // "Game::Box<std::string>" gives "Box".
        if (const auto angle = name.find('<'); angle != std::string_view::npos)
            name = name.substr(0, angle);
        if (const auto colon = name.rfind("::"); colon != std::string_view::npos)
            name = name.substr(colon + 2);
        return std::string(name);
    }

    std::vector<T> _list;
    std::vector<int> _weights;
    // Thresholds out of _totalWeight, not out of 1: a draw below the entry keeps the column's own
    // item.
    std::vector<int> _probabilities;
    // Index of the item that fills the rest of each column.
    std::vector<int> _alias;
    engine::Random _rand;
    int _totalWeight = 0, _minWeight = 0, _maxWeight = 0;
    bool _areAllProbabilitiesIdentical = false;
};

}  // namespace Game
