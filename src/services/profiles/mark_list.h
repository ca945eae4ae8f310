#pragma once

#include <algorithm>
#include <vector>

/// A set that keeps the order in which its members were added.
template <class Mark>
class MarkList {
public:
    /// True when the mark was not there before.
    bool Add(Mark mark) {
        if (Has(mark)) return false;
        marks.push_back(mark);
        return true;
    }
    /// True when the mark was there.
    bool Remove(Mark mark) { return std::erase(marks, mark) > 0; }
    bool Has(Mark mark) const { return std::ranges::find(marks, mark) != marks.end(); }
    int Count() const { return static_cast<int>(marks.size()); }

    auto begin() const { return marks.begin(); }
    auto end() const { return marks.end(); }
    bool operator==(const MarkList&) const = default;

private:
    std::vector<Mark> marks;
};
