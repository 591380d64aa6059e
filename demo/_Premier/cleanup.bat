@ECHO OFF
REM Premier division patch: the game's own ball back, from the archive that a patch kept.

ECHO Premier: match ball coming out
IF EXIST ..\..\data\kits.org Pictor /c ..\..\data\kits.fsh ball ..\..\data\kits.org ball
