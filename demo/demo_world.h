// demo_world.h: the game's side of the demo world, made in code: the game's archives with their
// original pictures, the pictures the patches bring, three saved matches, and Kickora's settings.
#pragma once
#include <string>

#include "tests/e2e/kickora/driver/driver_support.h"

// A match as the game offers it and as Kickora's labels show it after the switch.
struct CDemoMatch {
    const char* pszHome;
    const char* pszAway;
    const char* pszDivision;
    // The patches Kickora installs for it: a team without a folder gets Neutral.
    const char* pszHomePatch;
    const char* pszAwayPatch;
};

// The game folder "FIFA 2001" of c.dir with Kickora's program folder inside, as scripts/run laid it out
// (programs, help, sound, patch scripts, the stand-in game as Fifa2001.exe); this adds the data files.
bool MakeDemoWorld(CCase& c);
// The program folder's patches, for the world's description: "Teams\Arsenal", ..., "_Premier".
std::string DemoPatches();
