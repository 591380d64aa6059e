// stand_in_game_match.h: the stand-in game's "next match" panel: the home team, the away team and the division
// to choose (offered from the patch folders' names, typed names allowed), and a "Save match" button that saves
// them as the game saves before a match. A demo drives the same controls that a person uses.
#pragma once
#include <windows.h>

#include <string>

// Control IDs of the panel, in the game's window.
constexpr int kMatchHome = 1101;
constexpr int kMatchAway = 1102;
constexpr int kMatchDivision = 1103;
constexpr int kMatchSave = 1104;
constexpr int kMatchStatus = 1105;

// Fills the window with the panel. The teams are the folders of the Teams folder (without Neutral and hidden
// ones), the divisions the "_" folders beside it.
void CreateMatchPanel(HWND hWnd, const std::string& teamsDir);
// Handles the "Save match" button; true when the command was the panel's. The line for the game's record
// (e.g. "saved slot 1: Arsenal v Chelsea (Premier)") goes to pRecordLine.
bool OnMatchCommand(HWND hWnd, WPARAM wParam, std::string* pRecordLine);
