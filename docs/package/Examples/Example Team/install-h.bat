@ECHO OFF
REM An example team patch. Kickora runs this script when the team plays at home.
REM
REM Copy this folder into Kickora's folder Teams and rename it to the team's name exactly as the
REM game stores it (for example Teams\Arsenal); Kickora's log shows that name after
REM "Last savegame: Slot". Put the patch's files beside the scripts.
REM
REM The script runs with this folder as its current folder. The paths below expect Kickora's
REM folder inside the game folder (for example C:\Program Files (x86)\EA SPORTS\FIFA 2001\Kickora),
REM so that ..\..\.. is the game folder. data\kits.fsh and data\crests.big stand for the archives
REM your patch changes; use their real names. A path with a blank goes in double quotes.
REM
REM Lines that begin with REM and a tag in brackets are read only by Kickora's built-in
REM interpreter; a command interpreter takes them as remarks.
REM [TITLE] "Example team: home kit and crest"
REM [MENU] [ID="crest"] "Install the crest too"

ECHO Example Team: installing the home kit

REM Say what is missing instead of failing on it; every line below runs only when its files exist.
IF NOT EXIST ..\..\..\data\kits.fsh ECHO Example Team: ..\..\..\data\kits.fsh not found - put the Kickora folder into the game folder
IF NOT EXIST home.fsh ECHO Example Team: home.fsh is missing in the patch folder

REM Keep the game's own archive once, so that the cleanup can take the original picture back.
IF EXIST ..\..\..\data\kits.fsh IF NOT EXIST ..\..\..\data\kits.org COPY ..\..\..\data\kits.fsh ..\..\..\data\kits.org

REM The picture file home.fsh of this folder goes into the picture "kh01" (the home kit) of the
REM archive. A picture that does not fit in place is added by rebuilding the archive.
IF EXIST ..\..\..\data\kits.org IF EXIST home.fsh Pictor /i ..\..\..\data\kits.fsh kh01 home.fsh

REM Keep the game's crest archive once as well.
IF EXIST ..\..\..\data\crests.big IF NOT EXIST ..\..\..\data\crests.org COPY ..\..\..\data\crests.big ..\..\..\data\crests.org

REM An option block: it runs only while the option "crest" is on. Options declared with [MENU]
REM start on; the line REM [SET="crest"] [FALSE] before the block would switch it off.
REM [OPTION="crest"]
REM The team's crest crest_h.fsh of this folder goes into the scoreboard archive under its own
REM name, the home side's entry.
IF EXIST ..\..\..\data\crests.org IF EXIST crest_h.fsh Arcon /i ..\..\..\data\crests.big crest_h.fsh
REM [OPTION="GLOBAL"]

IF EXIST ..\..\..\data\kits.org IF EXIST home.fsh ECHO Example Team: home kit installed
