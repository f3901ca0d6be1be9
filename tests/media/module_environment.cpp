// The module's start-up runs once for the media tests.
#include "support/module_environment.h"
