// reference_recipe.h: how the Win32 reference program (tests/bench/reference) makes the archive that our rebuild
// made: the entries it kept come from the old archive, everything else (directory, padding, new entries) is
// taken as it stands from our output. The bench then compares the two outputs byte for byte.
#pragma once
#include <string>

// Writes the recipe and its literal bytes for rebuilding old into rebuilt (an FSH archive with bFsh, else a BIG
// archive); false when an archive cannot be read or a file cannot be written.
bool WriteReferenceRecipe(const std::string& rebuilt, const std::string& old, bool bFsh, const std::string& recipe,
                          const std::string& literals);
