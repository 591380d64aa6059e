@ECHO OFF
REM Leeds - home patch: the all-white shirt, and the white rose on the scoreboard.
REM Kickora runs this script in this folder when Leeds play at home. Kickora's folder lies inside
REM the game folder, so ..\..\.. is the game folder and ..\..\..\data holds the game's archives.
REM [TITLE] "Leeds at home"
REM [MENU] [ID="crest"] "Leeds crest on the scoreboard"

ECHO Leeds: home kit going in

REM Keep the game's own archives once, so that the cleanup can take the originals back.
IF NOT EXIST ..\..\..\data\kits.org COPY ..\..\..\data\kits.fsh ..\..\..\data\kits.org
IF NOT EXIST ..\..\..\data\crests.org COPY ..\..\..\data\crests.big ..\..\..\data\crests.org

REM The shirt: home.fsh of this folder becomes picture kh01, the home side's kit. A picture larger
REM than the old one does not fit in place; the archive is then rebuilt with it.
IF NOT EXIST home.fsh ECHO Leeds: home.fsh is missing in the patch folder
Pictor /i ..\..\..\data\kits.fsh kh01 home.fsh

REM [OPTION="crest"]
REM The crest goes into the scoreboard archive under its own name, crest_h.fsh (the home side).
Arcon /i ..\..\..\data\crests.big crest_h.fsh
REM [OPTION="GLOBAL"]

ECHO Leeds: home kit installed
