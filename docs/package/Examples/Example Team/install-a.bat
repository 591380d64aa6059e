@ECHO OFF
REM Kickora runs this script when the team plays away. The same paths as in install-h.bat.

ECHO Example Team: installing the away kit
IF NOT EXIST ..\..\..\data\kits.fsh ECHO Example Team: ..\..\..\data\kits.fsh not found - put the Kickora folder into the game folder
IF NOT EXIST away.fsh ECHO Example Team: away.fsh is missing in the patch folder
IF EXIST ..\..\..\data\kits.fsh IF NOT EXIST ..\..\..\data\kits.org COPY ..\..\..\data\kits.fsh ..\..\..\data\kits.org

REM The picture file away.fsh of this folder goes into the picture "ka01" (the away kit).
IF EXIST ..\..\..\data\kits.org IF EXIST away.fsh Pictor /i ..\..\..\data\kits.fsh ka01 away.fsh
IF EXIST ..\..\..\data\kits.org IF EXIST away.fsh ECHO Example Team: away kit installed
