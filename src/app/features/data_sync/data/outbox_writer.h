#pragma once

// Moved to core/sync; kept while the registers' data layers still include it here.
#include "core/sync/outbox_writer.h"
