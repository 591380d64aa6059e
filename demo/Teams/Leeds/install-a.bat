@ECHO OFF
REM Leeds - away patch: the yellow and blue shirt, and the white rose on the away side of the scoreboard.
REM The same paths as in install-h.bat.
REM [TITLE] "Leeds away"
REM [MENU] [ID="crest"] "Leeds crest on the scoreboard"

ECHO Leeds: away kit going in
IF NOT EXIST ..\..\..\data\kits.org COPY ..\..\..\data\kits.fsh ..\..\..\data\kits.org
IF NOT EXIST ..\..\..\data\crests.org COPY ..\..\..\data\crests.big ..\..\..\data\crests.org

REM The shirt: away.fsh becomes picture ka01, the away side's kit.
IF NOT EXIST away.fsh ECHO Leeds: away.fsh is missing in the patch folder
Pictor /i ..\..\..\data\kits.fsh ka01 away.fsh

REM [OPTION="crest"]
REM One crest file serves both sides: stored once more, under the away side's name crest_a.fsh.
Arcon /is ..\..\..\data\crests.big crest_h.fsh crest_a.fsh
REM [OPTION="GLOBAL"]

ECHO Leeds: away kit installed
