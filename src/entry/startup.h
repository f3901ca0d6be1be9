// Module start-up and shut-down, run when libarticlemedia.so is loaded and unloaded.
#pragma once

// Makes the toolkit's module object for the module's instance (no name), unless the toolkit has
// one already; sets the application start-up values (this instance, no previous instance, an
// empty command line, show state 1) and registers the module's own resources. Reads no setting
// and makes no window. Always succeeds.
void ModuleStartUp();
// Removes the module's resources and deletes the module object if start-up made it.
void ModuleShutDown();
