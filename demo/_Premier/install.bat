@ECHO OFF
REM Premier division patch: the league's match ball, for every Premier match.
REM The division folder lies in Kickora's folder, so ..\.. is the game folder.
REM [TITLE] "Premier"
REM [MENU] [ID="ball"] "Premier League match ball"

ECHO Premier: match ball going in
IF NOT EXIST ..\..\data\kits.org COPY ..\..\data\kits.fsh ..\..\data\kits.org

REM [OPTION="ball"]
IF NOT EXIST ball.fsh ECHO Premier: ball.fsh is missing in the patch folder
Pictor /i ..\..\data\kits.fsh ball ball.fsh
REM [OPTION="GLOBAL"]
