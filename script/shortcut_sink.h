// shortcut_sink.h: where REM [LINK] lines put their shortcuts. The platform's desktop unless a test installs
// a recorder.
#pragma once

class IShortcutSink {
public:
    virtual ~IShortcutSink() = default;
    virtual bool GetDesktopFolder(char* pszOut, int nSize) = 0;
    // pszLinkPath is without extension; the sink adds its own.
    virtual bool CreateShortcut(const char* pszLinkPath, const char* pszTarget, const char* pszWorkDir) = 0;
};

// The sink in use; never null.
IShortcutSink& GetShortcutSink();
// Installs a sink (not owned); null returns to the platform's desktop.
void SetShortcutSink(IShortcutSink* pSink);
