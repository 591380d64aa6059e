// demo_world.cpp: every picture is a line of text, so that a listing of what an archive holds says
// which kit is in the game. Sizes differ on purpose: a larger picture makes the archive rebuild, a smaller one
// is written in place.
#include "demo/demo_world.h"

#include <cstdio>

#include "tests/fixtures/big_writer.h"
#include "tests/fixtures/fsh_writer.h"

namespace {
constexpr int kDaySeconds = 24 * 60 * 60;

struct CTeamPictures {
    const char* pszTeam;
    const char* pszHome;
    const char* pszAway;
    const char* pszCrest;
};
constexpr CTeamPictures kTeams[] = {
    {"Arsenal", "Arsenal home kit: red shirt, white sleeves", "Arsenal away kit: gold and navy",
     "Arsenal crest: the cannon"},
    {"Chelsea", "Chelsea home kit: royal blue", "Chelsea away kit: white, blue trim", "Chelsea crest: the lion"},
    {"Leeds", "Leeds home kit: all white", "Leeds away kit: yellow and blue", "Leeds crest: the white rose"},
};

// A picture padded with zeros to a multiple of 8 bytes, as the game's archives are laid out.
FshBytes Picture(const std::string& text) {
    FshBytes bytes(text.begin(), text.end());
    bytes.resize((bytes.size() + 7) / 8 * 8, 0);
    return bytes;
}
}  // namespace

std::string DemoPatches() {
    std::string list;
    for (const CTeamPictures& team : kTeams) list += std::string("Teams\\") + team.pszTeam + ", ";
    return list + "Teams\\Neutral, _Premier";
}

bool MakeDemoWorld(CCase& c) {
    const std::string data = Join(c.game, "data");
    CreateDirectoryA(data.c_str(), nullptr);
    CreateDirectoryA(Join(c.game, "user").c_str(), nullptr);

    FshFixture kits;
    kits.entries.push_back({"kh01", std::nullopt, Picture("the game's own home kit")});
    kits.entries.push_back({"ka01", std::nullopt, Picture("the game's own away kit")});
    kits.entries.push_back({"ball", std::nullopt, Picture("the game's own ball")});
    if (!WriteFshBytes(Join(data, "kits.fsh"), BuildFsh(kits))) return false;
    BigFixture crests;
    const std::string noHome = "no crest (home side)", noAway = "no crest (away side)";
    crests.Add("crest_h.fsh", std::vector<unsigned char>(noHome.begin(), noHome.end()));
    crests.Add("crest_a.fsh", std::vector<unsigned char>(noAway.begin(), noAway.end()));
    if (!WriteBigFixture(Join(data, "crests.big"), crests)) return false;

    bool bOk = true;
    for (const CTeamPictures& team : kTeams) {
        const std::string folder = Join(Join(c.app, "Teams"), team.pszTeam);
        bOk = WriteText(Join(folder, "home.fsh"), team.pszHome) && bOk;
        bOk = WriteText(Join(folder, "away.fsh"), team.pszAway) && bOk;
        bOk = WriteText(Join(folder, "crest_h.fsh"), team.pszCrest) && bOk;
    }
    bOk = WriteText(Join(Join(c.app, "_Premier"), "ball.fsh"), "Premier League ball 2001") && bOk;

    // The last three matches, saved days ago; the game's next save goes into the oldest slot.
    SaveGame(c, 0, "Chelsea", "Leeds", "Premier", -3 * kDaySeconds);
    SaveGame(c, 1, "Leeds", "Arsenal", "Premier", -2 * kDaySeconds);
    SaveGame(c, 2, "Chelsea", "Arsenal", "Premier", -1 * kDaySeconds);

    // Settled settings, so that no help opens as at a first start; activating starts the game.
    CConfig config;
    config.bStartGame = true;
    return WriteBytes(Join(c.app, "Kickora.cfg"), ConfigBytes(config)) && bOk;
}
