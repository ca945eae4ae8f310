/*
 * Declares the call that adds the graphics components to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterGraphicsComponents(Registry& registry);

}  // namespace engine
