// The module's start-up runs once for the dialog tests.
#include "support/module_environment.h"
