// log_list.h: the seam towards the log list of the main window. The window implements it with synchronous
// window calls (so worker threads may use it); tests implement it with a recorder.
#pragma once

class ILogList {
public:
    virtual ~ILogList() = default;
    // Inserts the line at the end of the list and selects it.
    virtual void AddLine(const char* pszText) = 0;
};
