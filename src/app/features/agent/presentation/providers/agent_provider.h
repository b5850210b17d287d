#pragma once

// The assistant's state as the frame reads it.

#include "features/agent/application/agent_provider.h"
