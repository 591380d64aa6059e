@ECHO OFF
REM Kickora runs this script when the team plays away. The same paths as in install-h.bat.

ECHO Example Team: installing the away kit
IF NOT EXIST ..\..\..\data\kits.org COPY ..\..\..\data\kits.fsh ..\..\..\data\kits.org

REM A picture file that is missing would pass without a word, so the script says it.
IF NOT EXIST away.fsh ECHO Example Team: away.fsh is missing in the patch folder

REM The picture file away.fsh of this folder goes into the picture "ka01" (the away kit).
Pictor /i ..\..\..\data\kits.fsh ka01 away.fsh
