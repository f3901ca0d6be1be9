// The module's start-up runs once for the article-media tests.
#include "support/module_environment.h"
