// controls.h: the seams towards the main window's labels and buttons. The window implements them with
// synchronous window calls, so a worker thread may use them; tests implement them with recorders.
#pragma once

class ILabel {
public:
    virtual ~ILabel() = default;
    virtual void SetText(const char* pszText) = 0;
};

class IButton {
public:
    virtual ~IButton() = default;
    virtual void SetText(const char* pszText) = 0;
    virtual void Enable(bool bEnable) = 0;
};
