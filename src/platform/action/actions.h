#pragma once

// Every action of the runtime, for code that builds and runs them.
#include "platform/action/action.h"
#include "platform/action/actions_compound.h"
#include "platform/action/actions_ease.h"
#include "platform/action/actions_instant.h"
#include "platform/action/actions_interval.h"
#include "platform/action/animation.h"
