@ECHO OFF
REM An example team patch. Kickora runs this script when the team plays at home.
REM
REM Rename the folder "Example Team" to the team's name exactly as the game stores it
REM (for example Teams\Arsenal), and put the patch's files beside the scripts.
REM
REM The script runs with this folder as its current folder. The paths below expect Kickora's
REM folder inside the game folder (for example C:\Games\FIFA 2001\Kickora), so that ..\..\..
REM is the game folder. data\kits.fsh and data\crests.big stand for the archives your patch
REM changes; use their real names, and absolute paths if Kickora lies elsewhere.
REM
REM Lines that begin with REM and a tag in brackets are read only by Kickora's built-in
REM interpreter; a command interpreter takes them as remarks.
REM [TITLE] "Example team: home kit and crest"
REM [MENU] [ID="crest"] "Install the crest too"

ECHO Example Team: installing the home kit

REM Keep the game's own archive once, so that the cleanup can take the original picture back.
IF NOT EXIST ..\..\..\data\kits.org COPY ..\..\..\data\kits.fsh ..\..\..\data\kits.org

REM A picture file that is missing would pass without a word, so the script says it.
IF NOT EXIST home.fsh ECHO Example Team: home.fsh is missing in the patch folder

REM The picture file home.fsh of this folder goes into the picture "kh01" (the home kit) of the
REM archive. A picture that does not fit in place is added by rebuilding the archive.
Pictor /i ..\..\..\data\kits.fsh kh01 home.fsh

REM An option block: it runs only while the option "crest" is on. Options declared with [MENU]
REM start on; the line REM [SET="crest"] [FALSE] before the block would switch it off.
REM [OPTION="crest"]
REM Keep the original crest in this folder once, then put the team's crest in its place.
IF NOT EXIST home_crest.fsh Arcon /e ..\..\..\data\crests.big home_crest.fsh
Arcon /is ..\..\..\data\crests.big crest.fsh home_crest.fsh
REM [OPTION="GLOBAL"]

ECHO Example Team: home kit installed
