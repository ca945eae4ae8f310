#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

/// Gives each of a small set of names a lasting number, counting from 0.
class NameTable {
public:
    explicit NameTable(std::string_view first) { names.emplace_back(first); }

    std::size_t Intern(std::string_view name) {
        const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
        if (index == names.size()) names.emplace_back(name);
        return index;
    }

    std::string_view operator[](std::size_t index) const { return names[index]; }

private:
    std::deque<std::string> names;
};

}  // namespace engine
