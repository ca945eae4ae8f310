#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// A min-heap whose order among equal values is fixed, unlike the standard one's, so that a search finds the same
/// path with every library: equals never pass each other, and of two equal children the left one rises.
template <typename T>
class PriorityQueue {
public:
    int Count() const { return static_cast<int>(storedValues.size()); }
    void Clear() { storedValues.clear(); }

    void Enqueue(T value) {
        storedValues.push_back(std::move(value));
        BubbleUp(storedValues.size() - 1);
    }

    /// Takes the smallest value. The queue must not be empty.
    T Dequeue() {
        std::swap(storedValues.front(), storedValues.back());
        T smallest = std::move(storedValues.back());
        storedValues.pop_back();
        BubbleDown(0);
        return smallest;
    }

private:
    void BubbleUp(std::size_t cell) {
        while (cell > 0) {
            const std::size_t parent = (cell - 1) / 2;
            if (!(storedValues[cell] < storedValues[parent])) return;
            std::swap(storedValues[cell], storedValues[parent]);
            cell = parent;
        }
    }

    void BubbleDown(std::size_t cell) {
        while (true) {
            std::size_t smallest = cell;
            for (const std::size_t child : {2 * cell + 1, 2 * cell + 2}) {
                if (child < storedValues.size() && storedValues[child] < storedValues[smallest]) smallest = child;
            }
            if (smallest == cell) return;
            std::swap(storedValues[cell], storedValues[smallest]);
            cell = smallest;
        }
    }

    std::vector<T> storedValues;
};
