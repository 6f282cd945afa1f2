/*
 * Templates that shuffle, compare, join and print vectors. A shuffle records in lastOrder the
 * index each position was swapped with, and the SameOrder calls replay those swaps on other
 * vectors. The record is shared by every element type and replaced by the next shuffle, so a
 * replay has to come before another shuffle is made. Searches are linear scans that need only
 * operator== on the elements, which makes the unordered comparisons quadratic.
 */
#pragma once
// Shuffles that can be repeated on parallel collections, and comparisons of collections.

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/platform/Console.h"

namespace KiboUtils::Common {

template <class T>
struct ArrayWrapper {
    std::vector<T> Items;
};

class ArrayUtils {
public:
    // The swap partner chosen for each position by the last shuffle.
    static inline std::optional<std::vector<int>> lastOrder;

    template <class T>
    static void randomize(std::vector<T>& items) { shuffle(items); }
    template <class T>
    static void randomizeList(std::vector<T>& items) { shuffle(items); }

    // Applies the last shuffle to another collection of the same length, so parallel collections stay aligned.
    template <class T>
    static void randomizeSameOrder(std::vector<T>& items) {
        sameOrder(items, "You need to use randomize first to use randomizeSameOrder!",
                  "The given array needs to be same length as previously randomized array!");
    }
    template <class T>
    static void randomizeListSameOrder(std::vector<T>& items) {
        sameOrder(items, "You need to use randomize first to use randomizeListSameOrder!",
                  "The given list needs to be same length as previously randomized list!");
    }

    // Equal lengths, and every element of the first occurs somewhere in the second.
    template <class T>
    static bool compareArrays(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        // Repeats are not counted, so the order of the arguments matters: {1,1,2} against {1,2,3}
        // gives true, while {1,2,3} against {1,1,2} gives false because 3 is not found.
        return std::all_of(a.begin(), a.end(), [&](const T& x) { return std::find(b.begin(), b.end(), x) != b.end(); });
    }
    template <class T>
    static bool compareOrderedArrays(const std::vector<T>& a, const std::vector<T>& b) { return a == b; }
    template <class T>
    static std::vector<T> getCommonElements(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> out;
        // Order and repeats follow the first vector: {2,2,3} with {3,2} gives {2,2,3}.
        for (const T& x : a)
            if (std::find(b.begin(), b.end(), x) != b.end()) out.push_back(x);
        return out;
    }
    template <class T>
    static bool hasDuplicates(const std::vector<T>& items) {
        // Starting j after i compares each pair once and never an element with itself.
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t j = i + 1; j < items.size(); ++j)
                if (items[i] == items[j]) return true;
        return false;
    }
    template <class T>
    static std::string ArrayToString(const std::vector<T>& items, const std::string& separator = ",") {
        std::ostringstream out;
        // The separator goes before each element but the first, so an empty vector gives an empty
        // string.
        for (std::size_t i = 0; i < items.size(); ++i) out << (i ? separator : "") << items[i];
        return out.str();
    }
    template <class T>
    static void printArray(const std::vector<T>& items) { kibo::Console::log(ArrayToString(items)); }
    template <class T>
    static void printList(const std::vector<T>& items) { kibo::Console::log(ArrayToString(items)); }
    template <class T>
    static std::vector<T> Concat(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> out(a);
        out.insert(out.end(), b.begin(), b.end());
        return out;
    }

private:
    // A swap with a random partner per position (not a uniform shuffle; kept so orders can be replayed).
    template <class T>
    static void shuffle(std::vector<T>& items) {
        const int n = static_cast<int>(items.size());
        std::vector<int> order(items.size());
        for (int i = 0; i < n; ++i) {
            int a = kibo::Random::range(0, n);
            // The partner is recorded per step, not as a final position. With A,B,C and partners
            // 2,0,1 the vector becomes C,B,A, then B,C,A, then B,A,C.
            order[static_cast<std::size_t>(i)] = a;
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(a)]);
        }
        // An empty vector still leaves a record of length zero, so a replay on another empty
        // vector is accepted.
        lastOrder = std::move(order);
    }
    template <class T>
    static void sameOrder(std::vector<T>& items, const char* noShuffle, const char* wrongLength) {
        if (!lastOrder) throw kibo::InvalidOperationError(noShuffle);
        if (lastOrder->size() != items.size()) throw kibo::ArgumentError(wrongLength);
        // The swaps must run in the same ascending order as in shuffle, since each one acts on the
        // result of those before it. The length check above keeps the recorded indices within this
        // vector.
        for (std::size_t i = 0; i < items.size(); ++i) std::swap(items[i], items[static_cast<std::size_t>((*lastOrder)[i])]);
    }
};

}  // namespace KiboUtils::Common
