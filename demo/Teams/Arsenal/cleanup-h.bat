@ECHO OFF
REM Arsenal - takes the home patch out again, before the patches of the next match go in.

ECHO Arsenal: home kit coming out

REM The game's own shirt back, copied from the archive that install-h.bat kept.
IF EXIST ..\..\..\data\kits.org Pictor /c ..\..\..\data\kits.fsh kh01 ..\..\..\data\kits.org kh01

REM The game's own crest: exported from the kept archive, imported under its name, the copy removed.
CD ..\..\..\data
IF EXIST crests.org Arcon /e crests.org crest_h.fsh
IF EXIST crest_h.fsh Arcon /i crests.big crest_h.fsh
IF EXIST crest_h.fsh DEL crest_h.fsh
