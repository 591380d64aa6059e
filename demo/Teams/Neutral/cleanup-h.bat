@ECHO OFF
REM The Neutral patch stands in for every team that has no folder of its own in Teams.
REM This one removes nothing: the cleanup of the last match has put the game's own pictures back,
REM so such a team plays in the game's own home kit.
ECHO Neutral: the game's own home kit
