// settings_choices.h: the settings dialog's values and how they map to and from the run options. The dialog
// works with radio indexes and check states; the record keeps flags and the show mode of the script window.
#pragma once
#include <cstdint>

#include "core/settings.h"

// Show mode of the external interpreter's window when it is visible (SW_SHOW); 0 hides it.
constexpr int32_t kShowModeVisible = 5;
constexpr int32_t kShowModeHidden = 0;

struct CSettingsChoices {
    int m_bStartGame;
    // 0 hidden, 1 visible (the radio index).
    int m_nPatchWindow;
    int m_bAutoActivate;
    // 0 built-in interpreter, 1 external interpreter (the radio index).
    int m_nInterpreter;
    char m_szShell[kMaxPath];
};

CSettingsChoices ChoicesFromOptions(const CRunOptions& options);
// What OK stores. Any index but 0 counts as the second button, as an unchecked pair cannot say otherwise.
void ChoicesToOptions(const CSettingsChoices& choices, CRunOptions* pOptions);
