#pragma once

#include "platform/scene/component_type.h"

/// Registers a widget that each activity family has a class of, under the family's name: "Quiz.ComponentTimer".
#define VRK_REGISTER_COMPONENT_FAMILY(Class) VRK_REGISTER_COMPONENT(Class, VRK_FAMILY "." #Class)
