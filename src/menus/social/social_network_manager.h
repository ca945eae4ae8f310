#pragma once

#include "framework/manager.h"

/// Holds the place, in the start-up order, of a connection to a social network. The game has none.
class JX_SocialNetworkManager : public JX_Manager {
public:
    static inline Ref<JX_SocialNetworkManager> Instance;

    void OnCreate() override { Instance = this; }
};
