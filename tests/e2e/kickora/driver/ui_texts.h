// ui_texts.h: the texts of the three interface languages that the e2e driver expects to see.
#pragma once

// Holds one language's expected texts, one pointer each, so the same check can run in whichever
// language UiTexts picks. The tables name the members in designated initializers, which C++
// accepts only in declaration order: a new or moved member needs the same place in each table, and
// one left out there is a null pointer.
struct CUiTexts {
    const char* lastSavegame;
    const char* gameFoundIn;
    // The end of the sentence that gameFoundIn begins; an empty string, not null, where nothing
    // follows.
    const char* gameFoundAfter;
    const char* gameNotFound;
    const char* startingGame;
    const char* actualKey;
    const char* executing;
    const char* errorOpening;
    const char* errorLoadingWave;
    const char* title;
    const char* activate;
    const char* deactivate;
    const char* cleanup;
    const char* installedPatch;
    const char* home;
    const char* away;
    const char* division;
    const char* menuFile;
    const char* menuTools;
    const char* menuHelp;
    const char* selectTeams;
    const char* quit;
    const char* settings;
    const char* defineKey;
    const char* clearList;
    const char* help;
    const char* about;
    const char* ok;
    const char* cancel;
    const char* helpFile;
    const char* settingsTitle;
    const char* interpreterGroup;
    const char* internal;
    const char* external;
    const char* dosPromptGroup;
    const char* patchWindowGroup;
    const char* hidden;
    const char* visible;
    const char* visibleNote;
    const char* startGameOnActivate;
    const char* activateOnStartup;
    const char* keyTitle;
    const char* keyWarning;
    const char* keyExplanation;
    const char* keyPrompt;
    const char* teamsTitle;
    const char* noPatch;
    const char* keyRefused;
    const char* keyCurrent;
};

// Without extern declarations, constants at namespace scope would be private to their source file.
extern const CUiTexts kEnglish;
extern const CUiTexts kGerman;
extern const CUiTexts kSpanish;

// 7 German, 10 Spanish, anything else English.
const CUiTexts* UiTexts(int nLanguage);
