// The module's start-up runs once for the article tests.
#include "support/module_environment.h"
