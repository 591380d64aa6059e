// resource.h: ids shared by kickora.rc and the code. The numbers are fixed: they are the stored layout of the
// dialogs and the commands other programs (and the tests) send. Only plain #defines: windres reads this too.
#pragma once

// Posted by a worker thread to the main window as its last act (WM_USER + 5); wParam names the thread.
#define WM_THREAD_ENDED             1029

// Icon, string table, menu.
#define IDI_KICKORA                 128
#define IDS_ABOUTBOX                101
#define IDR_MAINMENU                133

// System menu item that opens the about box (its low four bits stay clear, as the system wants).
#define IDM_ABOUTBOX                16

// About box (100).
#define IDD_ABOUT                   100
#define IDC_ABOUT_VERSION           1046

// Main window (102). Its static captions share their numbers with the team dialog's.
#define IDD_MAIN                    102
#define IDC_MAIN_HELP               1000
#define IDC_MAIN_SETTINGS           1001
#define IDC_MAIN_SELECT_TEAMS       1002
#define IDC_MAIN_DEFINE_KEY         1003
#define IDC_MAIN_ACTIVATE           1004
#define IDC_MAIN_CLEANUP            1005
#define IDC_MAIN_HOME               1007
#define IDC_MAIN_LOG                1008
#define IDC_MAIN_AWAY               1009
#define IDC_MAIN_DIVISION           1010
#define IDC_MAIN_PATCH_GROUP        1012
#define IDC_MAIN_HOME_CAPTION       1013
#define IDC_MAIN_AWAY_CAPTION       1014
#define IDC_MAIN_DIVISION_CAPTION   1015
#define IDC_MAIN_ABOUT              57664
#define IDC_MAIN_QUIT               57665

// Menu commands that have no button.
#define IDM_AUTODETECT_LANGUAGE     40000
#define IDM_CLEAR_LIST              40001
#define IDM_RESTORE_ORIGINALS       40002
#define IDM_CHECK_PATCHES           40003
// The language entries added at start take 42000 to 42002; 42003 has no entry and means English too.
#define IDM_FIRST_LANGUAGE          42000
#define IDM_LAST_LANGUAGE           42003

// Force-Windows key dialog (129).
#define IDD_HOTKEY                  129
#define IDC_HOTKEY_WARNING          1030
#define IDC_HOTKEY_EXPLANATION      1031
#define IDC_HOTKEY_PROMPT           1032
#define IDC_HOTKEY_REFUSED          1033
#define IDC_HOTKEY_CURRENT          1034

// Settings dialog (130). Each radio pair stays contiguous for CheckRadioButton.
#define IDD_SETTINGS                130
#define IDC_SETTINGS_SHELL          1020
#define IDC_SETTINGS_BROWSE         1021
#define IDC_SETTINGS_HIDDEN         1022
#define IDC_SETTINGS_VISIBLE        1023
#define IDC_SETTINGS_START_GAME     1024
#define IDC_SETTINGS_AUTO_ACTIVATE  1025
#define IDC_SETTINGS_SHELL_GROUP    1026
#define IDC_SETTINGS_WINDOW_GROUP   1027
#define IDC_SETTINGS_VISIBLE_NOTE   1028
#define IDC_SETTINGS_INTERP_GROUP   1042
#define IDC_SETTINGS_INTERNAL       1044
#define IDC_SETTINGS_EXTERNAL       1045

// Team selection dialog (131).
#define IDD_TEAMS                   131
#define IDC_TEAMS_HOME_CAPTION      1013
#define IDC_TEAMS_AWAY_CAPTION      1014
#define IDC_TEAMS_DIVISION_CAPTION  1015
#define IDC_TEAMS_HOME              1035
#define IDC_TEAMS_AWAY              1036
#define IDC_TEAMS_DIVISION          1037

#ifndef IDC_STATIC
#define IDC_STATIC                  (-1)
#endif
