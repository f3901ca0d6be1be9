// The search index of a built content folder (search.idx): the words of its articles as the
// host reads them, stamped with the articles' folder, so that the host searches the file where
// it maps it rather than indexing every article at its first search.
#pragma once

#include <filesystem>

#include "output_folder.h"

// Writes the index of the articles that `out` holds now into it. Throws std::runtime_error when
// it cannot be written.
void WriteSearchIndex(OutputFolder& folder, const std::filesystem::path& out);
