// Where mxhost finds the module and the sample reference work when no option names them: beside
// it in the build tree it was built in, or in the install prefix it was installed into (the
// module in the library folder, the work in the data folder), wherever that prefix now lies.
#pragma once

#include <filesystem>

std::filesystem::path DefaultModulePath();
std::filesystem::path DefaultContentFolder();
