// dialog_texts.h: which control of a window shows which entry of the language table. One table per window is
// the single place that says so; ApplyTexts sets them all from the current language.
#pragma once
#include <windows.h>

#include <cstddef>

#include "lang/lang.h"

struct CDialogText {
    int nControlId;
    const char* CLanguageTable::*pEntry;
};

template <size_t N>
void ApplyTexts(HWND hDlg, const CDialogText (&texts)[N]) {
    for (const CDialogText& text : texts) SetDlgItemTextA(hDlg, text.nControlId, Lang().*(text.pEntry));
}
