@ECHO OFF
REM Removes what install-h.bat installed: Kickora runs it before the next match's patches.

ECHO Example Team: taking the home kit back out

REM Copy the original picture "kh01" from the archive kept by install-h.bat back into the game's.
IF EXIST ..\..\..\data\kits.org Pictor /c ..\..\..\data\kits.fsh kh01 ..\..\..\data\kits.org kh01

REM The original crest that install-h.bat exported into this folder goes back under its name.
IF EXIST ..\..\..\data\crests.big IF EXIST home_crest.fsh Arcon /i ..\..\..\data\crests.big home_crest.fsh
