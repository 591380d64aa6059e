@ECHO OFF
REM Arsenal - takes the away patch out again, before the patches of the next match go in.

ECHO Arsenal: away kit coming out

REM The game's own shirt back, copied from the archive that install-a.bat kept.
IF EXIST ..\..\..\data\kits.org Pictor /c ..\..\..\data\kits.fsh ka01 ..\..\..\data\kits.org ka01

REM The game's own crest: exported from the kept archive, imported under its name, the copy removed.
CD ..\..\..\data
IF EXIST crests.org Arcon /e crests.org crest_a.fsh
IF EXIST crest_a.fsh Arcon /i crests.big crest_a.fsh
IF EXIST crest_a.fsh DEL crest_a.fsh
