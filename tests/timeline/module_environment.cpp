// The module's start-up runs once for the timeline tests.
#include "support/module_environment.h"
