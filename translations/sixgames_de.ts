<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Doublix</name>
    <message>
        <source>← Left</source>
        <translation>← Links</translation>
    </message>
    <message>
        <source>→ Right</source>
        <translation>→ Rechts</translation>
    </message>
    <message>
        <source>↑ Up</source>
        <translation>↑ Hoch</translation>
    </message>
    <message>
        <source>↓ Down</source>
        <translation>↓ Runter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>AI Solver</source>
        <translation>KI-Löser</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Doublix keys</source>
        <translation>Doublix-Tasten</translation>
    </message>
    <message>
        <source>Arrows  W A S D</source>
        <translation>Pfeiltasten  W A S D</translation>
    </message>
    <message>
        <source>slide the tiles</source>
        <translation>die Kacheln schieben</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>let the AI Solver play the game to its end</source>
        <translation>den KI-Löser die Partie zu Ende spielen lassen</translation>
    </message>
    <message>
        <source>show the best direction to slide</source>
        <translation>die beste Richtung zeigen</translation>
    </message>
    <message>
        <source>new game (Restart / Play Again)</source>
        <translation>neues Spiel (Neustart / Neue Runde)</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Neue Runde</translation>
    </message>
</context>
<context>
    <name>Gridmark</name>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Gridmark keys</source>
        <translation>Gridmark-Tasten</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 bis 9</translation>
    </message>
    <message>
        <source>place a mark in the cell where the number pad has it</source>
        <translation>Zeichen in das Feld setzen, das dem Ziffernblock entspricht</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move the outline over the grid</source>
        <translation>Rahmen über das Gitter bewegen</translation>
    </message>
    <message>
        <source>Return Space</source>
        <translation>Eingabe Leertaste</translation>
    </message>
    <message>
        <source>place a mark in the outlined cell</source>
        <translation>Zeichen in das umrahmte Feld setzen</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>take back your last move</source>
        <translation>eigenen letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>outline the best cell</source>
        <translation>das beste Feld umrahmen</translation>
    </message>
    <message>
        <source>new game (Restart / Play Again)</source>
        <translation>neues Spiel (Neustart / Neue Runde)</translation>
    </message>
    <message>
        <source>X Wins!</source>
        <translation>X gewinnt!</translation>
    </message>
    <message>
        <source>O Wins!</source>
        <translation>O gewinnt!</translation>
    </message>
    <message>
        <source>It's a Draw!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Neue Runde</translation>
    </message>
</context>
<context>
    <name>Nudgeboard</name>
    <message>
        <source>Reset</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Nudgeboard keys</source>
        <translation>Nudgeboard-Tasten</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>slide the tile beside the gap into it</source>
        <translation>den Stein neben der Lücke hineinschieben</translation>
    </message>
    <message>
        <source>mark the first tile to move in a shortest solution</source>
        <translation>ersten Stein einer kürzesten Lösung markieren</translation>
    </message>
    <message>
        <source>show par: the fewest moves that solve this position</source>
        <translation>Par zeigen: die wenigsten Züge, die diese Stellung lösen</translation>
    </message>
    <message>
        <source>new game (Reset)</source>
        <translation>neues Spiel (Mischen)</translation>
    </message>
    <message>
        <source>CONGRATULATIONS 

 You solved the puzzle in %1 seconds 
 using %2 moves! 

 Click anywhere to play again.</source>
        <translation>GLÜCKWUNSCH 

 Du hast das Puzzle in %1 Sekunden 
 mit %2 Zügen gelöst! 

 Klicke irgendwohin, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Time: %1.%2 seconds</source>
        <translation>Zeit: %1,%2 Sekunden</translation>
    </message>
    <message>
        <source>Order the cells chronologically to win!</source>
        <translation>Bringe die Steine in die richtige Reihenfolge!</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par: %1</translation>
    </message>
</context>
<context>
    <name>Plopline</name>
    <message>
        <source>Red Player Wins!</source>
        <translation>Rot gewinnt!</translation>
    </message>
    <message>
        <source>Yellow Player Wins!</source>
        <translation>Gelb gewinnt!</translation>
    </message>
    <message>
        <source>It's a Draw!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Plopline keys</source>
        <translation>Plopline-Tasten</translation>
    </message>
    <message>
        <source>Left Right</source>
        <translation>Links Rechts</translation>
    </message>
    <message>
        <source>move the disc above the grid</source>
        <translation>Scheibe über dem Gitter verschieben</translation>
    </message>
    <message>
        <source>Down Return Space</source>
        <translation>Runter Eingabe Leertaste</translation>
    </message>
    <message>
        <source>drop it</source>
        <translation>Scheibe fallen lassen</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 bis 7</translation>
    </message>
    <message>
        <source>drop into that column</source>
        <translation>in diese Spalte fallen lassen</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>take back your last move</source>
        <translation>eigenen letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>outline the column the Master level would play</source>
        <translation>Spalte markieren, die die Stufe Meister spielen würde</translation>
    </message>
    <message>
        <source>new game (Restart)</source>
        <translation>neues Spiel (Neustart)</translation>
    </message>
</context>
<context>
    <name>SnakeGame</name>
    <message>
        <source>Snake Game</source>
        <translation>Schlangenspiel</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Paused — press P to continue</source>
        <translation>Pause – weiter mit P</translation>
    </message>
    <message>
        <source>Snake keys</source>
        <translation>Snake-Tasten</translation>
    </message>
    <message>
        <source>Arrows  W A S D</source>
        <translation>Pfeiltasten  W A S D</translation>
    </message>
    <message>
        <source>turn the snake</source>
        <translation>die Schlange lenken</translation>
    </message>
    <message>
        <source>P  Escape</source>
        <translation>P  Esc</translation>
    </message>
    <message>
        <source>pause, and go on again</source>
        <translation>Pause, und weiter</translation>
    </message>
    <message>
        <source>play again, once the game is over</source>
        <translation>neue Runde, wenn das Spiel vorbei ist</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>chess::ChessControlPanel</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Flip Board</source>
        <translation>Brett drehen</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Zug zurück</translation>
    </message>
</context>
<context>
    <name>chess::ChessGameInfo</name>
    <message>
        <source>White to Move</source>
        <translation>Weiß am Zug</translation>
    </message>
    <message>
        <source>Move History:</source>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Checkmate! White Wins</source>
        <translation>Schachmatt! Weiß gewinnt</translation>
    </message>
    <message>
        <source>Checkmate! Black Wins</source>
        <translation>Schachmatt! Schwarz gewinnt</translation>
    </message>
    <message>
        <source>Stalemate! Game is Drawn</source>
        <translation>Patt! Remis</translation>
    </message>
    <message>
        <source>Draw by Insufficient Material</source>
        <translation>Remis: zu wenig Material</translation>
    </message>
    <message>
        <source>White is in Check</source>
        <translation>Weiß steht im Schach</translation>
    </message>
    <message>
        <source>Black is in Check</source>
        <translation>Schwarz steht im Schach</translation>
    </message>
    <message>
        <source>Black to Move</source>
        <translation>Schwarz am Zug</translation>
    </message>
    <message>
        <source>Draw by Repetition</source>
        <translation>Remis durch Wiederholung</translation>
    </message>
    <message>
        <source>Draw by Fifty-Move Rule</source>
        <translation>Remis: 50-Züge-Regel</translation>
    </message>
</context>
<context>
    <name>chess::ChessMainWindow</name>
    <message>
        <source>PGN games (*.pgn);;All files (*)</source>
        <translation>PGN-Partien (*.pgn);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Chess keys</source>
        <translation>Schach-Tasten</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>take back a move (against the computer, your last move)</source>
        <translation>einen Zug zurücknehmen (gegen den Computer den eigenen letzten)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Strg+F</translation>
    </message>
    <message>
        <source>turn the board round</source>
        <translation>das Brett drehen</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>copy the game as PGN</source>
        <translation>die Partie als PGN kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Strg+Umschalt+C</translation>
    </message>
    <message>
        <source>copy the position as FEN</source>
        <translation>die Stellung als FEN kopieren</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Strg+V</translation>
    </message>
    <message>
        <source>paste a game (PGN) or a position (FEN)</source>
        <translation>eine Partie (PGN) oder Stellung (FEN) einfügen</translation>
    </message>
    <message>
        <source>Ctrl+S  Ctrl+O</source>
        <translation>Strg+S  Strg+O</translation>
    </message>
    <message>
        <source>save the game to a PGN file, open one</source>
        <translation>die Partie als PGN-Datei speichern, eine öffnen</translation>
    </message>
    <message>
        <source>Q  R  B  N</source>
        <translation>Q  R  B  N</translation>
    </message>
    <message>
        <source>the piece your next promotion becomes; again: the queen</source>
        <translation>Dame, Turm, Läufer oder Springer für die nächste Umwandlung; nochmals: die Dame</translation>
    </message>
    <message>
        <source>Left  Right</source>
        <translation>Links  Rechts</translation>
    </message>
    <message>
        <source>step back and forth through the game</source>
        <translation>in der Partie vor- und zurückblättern</translation>
    </message>
    <message>
        <source>Home  End</source>
        <translation>Pos1  Ende</translation>
    </message>
    <message>
        <source>the start of the game; back to the game</source>
        <translation>Anfang der Partie; zurück zur Partie</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Strg+D</translation>
    </message>
    <message>
        <source>claim a draw by repetition or by the fifty-move rule</source>
        <translation>Remis durch Wiederholung oder 50-Züge-Regel beanspruchen</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Strg+E</translation>
    </message>
    <message>
        <source>the computer plays the side to move; again: it stops</source>
        <translation>der Computer spielt die Seite am Zug; nochmals: er hört auf</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+5</source>
        <translation>Strg+1 bis Strg+5</translation>
    </message>
    <message>
        <source>the computer's strength, weakest to full</source>
        <translation>Spielstärke des Computers, von schwach bis voll</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>No draw can be claimed: the position has not come three times, and fifty moves have not passed without a capture or a pawn move</source>
        <translation>Kein Remis möglich: Die Stellung kam nicht dreimal vor, und fünfzig Züge ohne Schlagen oder Bauernzug sind nicht vergangen</translation>
    </message>
    <message>
        <source> (promote to rook)</source>
        <translation> (Umwandlung in Turm)</translation>
    </message>
    <message>
        <source> (promote to bishop)</source>
        <translation> (Umwandlung in Läufer)</translation>
    </message>
    <message>
        <source> (promote to knight)</source>
        <translation> (Umwandlung in Springer)</translation>
    </message>
    <message>
        <source> (promote to queen)</source>
        <translation> (Umwandlung in Dame)</translation>
    </message>
    <message>
        <source> (computer thinking…)</source>
        <translation> (Computer denkt…)</translation>
    </message>
    <message>
        <source> (viewing move %1)</source>
        <translation> (Ansicht: Zug %1)</translation>
    </message>
    <message>
        <source>No chess engine found: install the stockfish package</source>
        <translation>Keine Schach-Engine gefunden: Installiere das Paket stockfish</translation>
    </message>
    <message>
        <source>The chess engine stopped (exit status %1)</source>
        <translation>Die Schach-Engine hat sich beendet (Exit-Status %1)</translation>
    </message>
    <message>
        <source>The chess engine stopped: it crashed</source>
        <translation>Die Schach-Engine wurde beendet: Sie ist abgestürzt</translation>
    </message>
    <message>
        <source>The chess engine answered with a move that is not legal here</source>
        <translation>Die Schach-Engine hat mit einem Zug geantwortet, der hier nicht erlaubt ist</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>Nichts eingefügt: %1</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <translation>Die Partie wurde nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a folder, not a file</source>
        <translation>%1 konnte nicht geöffnet werden: Das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a named pipe, not a file</source>
        <translation>%1 konnte nicht geöffnet werden: Das ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a device, not a file</source>
        <translation>%1 konnte nicht geöffnet werden: Das ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is not a regular file</source>
        <translation>%1 konnte nicht geöffnet werden: Das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is far too large for one game</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei ist viel zu groß für eine Partie</translation>
    </message>
    <message>
        <source>%1 holds no game that can be played: %2</source>
        <translation>%1 enthält keine spielbare Partie: %2</translation>
    </message>
    <message>
        <source>the engine's best move here, with its evaluation</source>
        <translation>der beste Zug der Engine hier, mit ihrer Bewertung</translation>
    </message>
    <message>
        <source> (hint: %1)</source>
        <translation> (Tipp: %1)</translation>
    </message>
    <message>
        <source>White mates in %1</source>
        <translation>Weiß setzt in %1 matt</translation>
    </message>
    <message>
        <source>Black mates in %1</source>
        <translation>Schwarz setzt in %1 matt</translation>
    </message>
    <message>
        <source> (hint: %1, %2)</source>
        <translation> (Tipp: %1, %2)</translation>
    </message>
</context>
<context>
    <name>common::DifficultyDialog</name>
    <message>
        <source>Local</source>
        <extracomment>A difficulty level: two people play at one screen</extracomment>
        <translation>Zu zweit</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>A difficulty level, the strongest</extracomment>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Difficulty Menu</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Choose a Difficulty</source>
        <translation>Schwierigkeit wählen</translation>
    </message>
</context>
<context>
    <name>common::GameKeys</name>
    <message>
        <source>F1, Escape or a click closes this list</source>
        <translation>F1, Esc oder ein Klick schließt diese Liste</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>show or hide this list</source>
        <translation>diese Liste zeigen oder verbergen</translation>
    </message>
</context>
<context>
    <name>common::HighScoresDialog</name>
    <message>
        <source>High Scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Die 10 besten Ergebnisse</translation>
    </message>
    <message>
        <source>Score	 -- 	Moves	 -- 	Date	 -- 	Time</source>
        <translation>Punkte	 -- 	Züge	 -- 	Datum	 -- 	Uhrzeit</translation>
    </message>
    <message>
        <source>Score	 -- 	Date	 -- 	Time</source>
        <translation>Punkte	 -- 	Datum	 -- 	Uhrzeit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>common::StartMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Select Difficulty</source>
        <translation>Schwierigkeit wählen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
