@ECHO OFF
REM The Neutral patch stands in for every team that has no folder of its own in Teams.
REM This one removes nothing, so such a team plays in the game's own home kit. Put lines here that
REM every team without a patch needs (for example, taking back a picture another patch left).
ECHO Neutral: no home patch for this team
