@ECHO OFF
REM Removes what install-a.bat installed.

ECHO Example Team: taking the away kit back out
IF EXIST ..\..\..\data\kits.org Pictor /c ..\..\..\data\kits.fsh ka01 ..\..\..\data\kits.org ka01
