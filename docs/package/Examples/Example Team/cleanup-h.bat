@ECHO OFF
REM Removes what install-h.bat installed: Kickora runs it before the next match's patches.

ECHO Example Team: taking the home kit back out

REM Copy the original picture "kh01" from the archive kept by install-h.bat back into the game's.
IF EXIST ..\..\..\data\kits.org Pictor /c ..\..\..\data\kits.fsh kh01 ..\..\..\data\kits.org kh01

REM The original crest: taken out of the archive kept by install-h.bat, put back, and the copy
REM removed again. Only where the kept archive is, so nothing is changed in any other folder.
IF EXIST ..\..\..\data\crests.org CD ..\..\..\data
IF EXIST crests.org Arcon /e crests.org crest_h.fsh
IF EXIST crests.org IF EXIST crest_h.fsh Arcon /i crests.big crest_h.fsh
IF EXIST crests.org IF EXIST crest_h.fsh DEL crest_h.fsh
