@ECHO OFF
REM Arsenal - home patch: the red shirt with white sleeves, and the cannon on the scoreboard.
REM Kickora runs this script in this folder when Arsenal play at home. Kickora's folder lies inside
REM the game folder, so ..\..\.. is the game folder and ..\..\..\data holds the game's archives.
REM [TITLE] "Arsenal at home"
REM [MENU] [ID="crest"] "Arsenal crest on the scoreboard"
REM [MENU] [ID="sponsor"] "Arsenal: 2001 shirt sponsor"
REM The shirt with the sponsor is not drawn yet: its option stays off until home-sponsor.fsh is done.
REM [SET="sponsor"] [FALSE]

ECHO Arsenal: home kit going in

REM Keep the game's own archives once, so that the cleanup can take the originals back.
IF NOT EXIST ..\..\..\data\kits.org COPY ..\..\..\data\kits.fsh ..\..\..\data\kits.org
IF NOT EXIST ..\..\..\data\crests.org COPY ..\..\..\data\crests.big ..\..\..\data\crests.org

REM The shirt: home.fsh of this folder becomes picture kh01, the home side's kit. A picture larger
REM than the old one does not fit in place; the archive is then rebuilt with it.
IF NOT EXIST home.fsh ECHO Arsenal: home.fsh is missing in the patch folder
Pictor /i ..\..\..\data\kits.fsh kh01 home.fsh

REM [OPTION="crest"]
REM The crest goes into the scoreboard archive under its own name, crest_h.fsh (the home side).
Arcon /i ..\..\..\data\crests.big crest_h.fsh
REM [OPTION="sponsor"]
Pictor /i ..\..\..\data\kits.fsh kh01 home-sponsor.fsh
REM [OPTION="GLOBAL"]

ECHO Arsenal: home kit installed
