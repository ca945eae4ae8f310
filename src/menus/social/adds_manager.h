#pragma once

#include "framework/manager.h"

/// Holds the place, in the start-up order, of a connection to an advertising network. The game has none.
class JX_AddsManager : public JX_Manager {
public:
    static inline Ref<JX_AddsManager> Instance;

    void OnCreate() override { Instance = this; }
};
