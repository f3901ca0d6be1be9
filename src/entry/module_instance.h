// The module's instance handle and its toolkit module object, for the module's code (cursor
// and bitmap resources are found by them).
#pragma once

#include "platform/toolkit/module.h"

// The instance handle of the binary that holds the module's code: libarticlemedia.so once
// loaded (the program itself when the module's code is linked into a test program).
HINSTANCE ModuleInstance();

// The toolkit's module object for that instance: the one start-up made, or one the toolkit had
// already; null when there is none.
TModule* ModuleObject();
