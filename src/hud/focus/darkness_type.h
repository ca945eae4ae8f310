/*
 * Names the kinds of darkness between which SetFocusPoint chooses a material.
 */
#pragma once

#include "engine/core/enum.h"

ENGINE_ENUM(DarknessType, FullDarkness, Translucid);
