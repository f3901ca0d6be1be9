/*
 * Makes the scratch folder first, then hands its path to the signal-time removal.
 */
#include "scratch_content.h"

ScratchContent::ScratchContent(const std::filesystem::path& content)
    : Content(content), Root("mxhost"), Removal(Root.Folder()) {}
