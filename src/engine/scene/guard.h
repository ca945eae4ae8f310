#pragma once

#include <exception>

namespace engine {

class Component;

void ReportFault(const Component& component, const std::exception& fault);

/// Runs a component's code. What it throws is logged with the object and the class, and the frame goes on.
template <class Call>
void Guard(const Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        ReportFault(component, fault);
    }
}

}  // namespace engine
