// check_fixture.h: a program folder with one patch for each kind of finding of the patch check and clean patches
// beside them, and the game folder they change, built in a fresh temporary folder.
#pragma once
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

class CCheckFixture {
public:
    CCheckFixture();

    // The finding lines a check of the fixture must give, each once (English).
    std::vector<std::string> ExpectedFindings() const;
    // Patch folders in the fixture (Teams\... and _...), all of them checked.
    int PatchCount() const { return m_nPatches; }
    int PatchesWithFindings() const { return m_nPatchesWithFindings; }

    CTempDir m_temp;
    std::string m_prog;
    std::string m_game;

private:
    // A patch folder with its scripts, each given as lines; an empty script list leaves the script out.
    void AddPatch(const std::string& folder,
                  const std::vector<std::pair<std::string, std::vector<std::string>>>& scripts, bool bHasFinding);
    int m_nPatches = 0;
    int m_nPatchesWithFindings = 0;
};

// Every file below the folder with its bytes, as one text, so that any change to any file shows.
std::string FolderFingerprint(const std::string& folder);
