// settings_choices.cpp: the settings dialog's mapping.
#include "core/settings_choices.h"

#include "common/text.h"

// Turns the run options into the dialog's radio indexes and check states, and turns the edited
// choices back into run options. Interpreter index 0 stands for the built-in one, so that flag is
// inverted both ways.
CSettingsChoices ChoicesFromOptions(const CRunOptions& options) {
    CSettingsChoices choices = {};
    choices.m_nPatchWindow = options.m_nShowMode != 0 ? 1 : 0;
    choices.m_bStartGame = options.m_bStartGame ? 1 : 0;
    choices.m_bAutoActivate = options.m_bAutoActivate ? 1 : 0;
    choices.m_nInterpreter = options.m_bInternal ? 0 : 1;
    SafeCopy(choices.m_szShell, sizeof(choices.m_szShell), options.m_szShell);
    return choices;
}

void ChoicesToOptions(const CSettingsChoices& choices, CRunOptions* pOptions) {
    if (!pOptions) return;
    // A stored mode of 3 showed as index 1 and comes back as 5.
    pOptions->m_nShowMode = choices.m_nPatchWindow != 0 ? kShowModeVisible : kShowModeHidden;
    pOptions->m_bStartGame = choices.m_bStartGame != 0;
    pOptions->m_bAutoActivate = choices.m_bAutoActivate != 0;
    pOptions->m_bInternal = choices.m_nInterpreter == 0;
    SafeCopy(pOptions->m_szShell, sizeof(pOptions->m_szShell), choices.m_szShell);
}
