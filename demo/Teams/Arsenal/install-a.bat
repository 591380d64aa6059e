@ECHO OFF
REM Arsenal - away patch: the gold and navy shirt, and the cannon on the away side of the scoreboard.
REM The same paths as in install-h.bat.
REM [TITLE] "Arsenal away"
REM [MENU] [ID="crest"] "Arsenal crest on the scoreboard"

ECHO Arsenal: away kit going in
IF NOT EXIST ..\..\..\data\kits.org COPY ..\..\..\data\kits.fsh ..\..\..\data\kits.org
IF NOT EXIST ..\..\..\data\crests.org COPY ..\..\..\data\crests.big ..\..\..\data\crests.org

REM The shirt: away.fsh becomes picture ka01, the away side's kit.
IF NOT EXIST away.fsh ECHO Arsenal: away.fsh is missing in the patch folder
Pictor /i ..\..\..\data\kits.fsh ka01 away.fsh

REM [OPTION="crest"]
REM One crest file serves both sides: stored once more, under the away side's name crest_a.fsh.
Arcon /is ..\..\..\data\crests.big crest_h.fsh crest_a.fsh
REM [OPTION="GLOBAL"]

ECHO Arsenal: away kit installed
