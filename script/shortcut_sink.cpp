/*
 * Forwards shortcut requests to the platform unless another sink has been installed through the
 * one global pointer that both accessors share.
 */
#include "script/shortcut_sink.h"

#include "platform/shell_link.h"

namespace {

class CDesktopSink : public IShortcutSink {
public:
    bool GetDesktopFolder(char* pszOut, int nSize) override { return PlatGetDesktopFolder(pszOut, nSize); }
    bool CreateShortcut(const char* pszLinkPath, const char* pszTarget, const char* pszWorkDir) override {
        return PlatCreateShortcut(pszLinkPath, pszTarget, pszWorkDir);
    }
};

CDesktopSink g_desktopSink;
IShortcutSink* g_pShortcutSink = nullptr;

}  // namespace

IShortcutSink& GetShortcutSink() { return g_pShortcutSink ? *g_pShortcutSink : g_desktopSink; }

// The pointer is kept as given, so the sink must outlive its use.
void SetShortcutSink(IShortcutSink* pSink) { g_pShortcutSink = pSink; }
