#pragma once

// Moved to data/remote; kept while the registers' data layers still include it here.
#include "data/remote/postgrest_api.h"
