#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace playtest {

/// A scene or a template, built but inert: its fields can be read, and no callback has run.
struct Subject {
    std::string name;
    bool isScene = false;
    std::vector<std::unique_ptr<Object>> roots;

    /// Its components of a kind, active or not.
    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> found;
        for (const auto& root : roots) root->VisitTree([&](const Object& object) { object.AppendComponents(found); });
        return found;
    }
};

/// A declared field of any component, by name.
template <class Value>
std::optional<Value> FieldOf(engine::Component& component, std::string_view name) {
    const auto& fields = component.Class().fields;
    const auto field = std::ranges::find(fields, name, &engine::ClassInfo::Field::name);
    if (field == fields.end() || field->type != &engine::kFieldType<Value>) return std::nullopt;
    return *static_cast<const Value*>(field->In(&component));
}

/// All the data that loaded, for the rules that look for what the game itself would stay silent about.
struct Audit {
    std::vector<Subject> subjects;
    std::vector<std::string> findings;

    void Report(const Subject& subject, std::string_view problem) {
        findings.push_back(fmt::format("{} \"{}\": {}", subject.isScene ? "scene" : "template", subject.name, problem));
    }
    void Report(const Subject& subject, const engine::Component& component, std::string_view problem) {
        Report(subject, fmt::format("{} on \"{}\" {}", component.Class().name, component.Name(), problem));
    }
};

}  // namespace playtest
