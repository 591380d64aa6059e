// clock.cpp (win32): the local time as Windows keeps it.
#include "platform/clock.h"

#include <windows.h>

PlatLocalTime PlatGetLocalTime() {
    SYSTEMTIME local;
    GetLocalTime(&local);
    return PlatLocalTime{local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}
