#pragma once

// The assistant's panel and floating button as the frame places them.

#include "features/agent/presentation/agent_sheet.h"
#include "features/agent/presentation/floating_ai_fab.h"
