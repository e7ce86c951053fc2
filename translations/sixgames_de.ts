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
        <source>show the best direction to slide</source>
        <translation>die beste Richtung zeigen</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>let the %1 play the game to its end</source>
        <translation>den %1 die Partie zu Ende spielen lassen</translation>
    </message>
    <message>
        <source>new game (%1 / %2)</source>
        <translation>neues Spiel (%1 / %2)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Hint: slide left</source>
        <translation>Tipp: nach links schieben</translation>
    </message>
    <message>
        <source>Hint: slide right</source>
        <translation>Tipp: nach rechts schieben</translation>
    </message>
    <message>
        <source>Hint: slide up</source>
        <translation>Tipp: nach oben schieben</translation>
    </message>
    <message>
        <source>Hint: slide down</source>
        <translation>Tipp: nach unten schieben</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>row %1, column %2, empty</source>
        <translation>Reihe %1, Spalte %2, leer</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>Reihe %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>Rows: %1. Score %2, moves %3.</source>
        <translation>Reihen: %1. Punkte %2, Züge %3.</translation>
    </message>
    <message>
        <source>%1: nothing moves</source>
        <translation>%1: nichts bewegt sich</translation>
    </message>
    <message>
        <source>%1: score %2</source>
        <translation>%1: Punkte %2</translation>
    </message>
    <message>
        <source>, merged for %1</source>
        <translation>, verschmolzen: +%1</translation>
    </message>
    <message>
        <source>, new %1 at row %2, column %3</source>
        <translation>, neue %1 in Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1 Score %2</source>
        <translation>%1 Punkte: %2</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Neues Spiel. %1</translation>
    </message>
    <message>
        <source>Start a new game on a new board</source>
        <translation>Ein neues Spiel auf einem neuen Brett beginnen</translation>
    </message>
    <message>
        <source>Show the best scores kept on this computer</source>
        <translation>Die besten Punktzahlen auf diesem Computer zeigen</translation>
    </message>
    <message>
        <source>Let the computer play this game out</source>
        <translation>Den Computer dieses Spiel zu Ende spielen lassen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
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
        <source>X Wins!</source>
        <translation>X gewinnt!</translation>
    </message>
    <message>
        <source>O Wins!</source>
        <translation>O gewinnt!</translation>
    </message>
    <message>
        <source>It&apos;s a Draw!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Neue Runde</translation>
    </message>
    <message>
        <source>new game (%1 / %2)</source>
        <translation>neues Spiel (%1 / %2)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>cell %1, cross</source>
        <translation>Feld %1, Kreuz</translation>
    </message>
    <message>
        <source>cell %1, nought</source>
        <translation>Feld %1, Kreis</translation>
    </message>
    <message>
        <source>cell %1, empty</source>
        <translation>Feld %1, leer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keinem Feld</translation>
    </message>
    <message>
        <source>X to play.</source>
        <translation>X ist am Zug.</translation>
    </message>
    <message>
        <source>O to play.</source>
        <translation>O ist am Zug.</translation>
    </message>
    <message>
        <source>X on %1; O on %2. %3</source>
        <translation>X auf %1; O auf %2. %3</translation>
    </message>
    <message>
        <source>X in cell %1</source>
        <translation>X auf Feld %1</translation>
    </message>
    <message>
        <source>O in cell %1</source>
        <translation>O auf Feld %1</translation>
    </message>
    <message>
        <source>Mark taken back. %1</source>
        <translation>Zeichen zurückgenommen. %1</translation>
    </message>
    <message>
        <source>Hint: cell %1</source>
        <translation>Tipp: Feld %1</translation>
    </message>
    <message>
        <source>Start a new game at the same level</source>
        <translation>Ein neues Spiel auf derselben Stufe beginnen</translation>
    </message>
    <message>
        <source>Cell %1 is taken</source>
        <translation>Feld %1 ist schon belegt</translation>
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
        <source>The solver&apos;s tables file is missing or damaged: building the tables, which takes a while.</source>
        <translation>Die Tabellendatei des Lösers fehlt oder ist beschädigt: Die Tabellen werden berechnet, das dauert eine Weile.</translation>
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
    <message>
        <source>new game (%1)</source>
        <translation>neues Spiel (%1)</translation>
    </message>
    <message>
        <source>Par: …</source>
        <translation>Par: …</translation>
    </message>
    <message>
        <source>Hint: …</source>
        <translation>Tipp: …</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>empty at row %1, column %2</source>
        <translation>leer in Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>tile %1 at row %2, column %3</source>
        <translation>Stein %1 in Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Rows: %1. Moves: %2. %3</source>
        <translation>Reihen: %1. Züge: %2. %3</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Gelöst.</translation>
    </message>
    <message>
        <source>Not solved yet.</source>
        <translation>Noch nicht gelöst.</translation>
    </message>
    <message>
        <source>Solved in %1 moves, %2 seconds!</source>
        <translation>Gelöst in %1 Zügen und %2 Sekunden!</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>tile %1 moved %2</source>
        <translation>Stein %1 %2 geschoben</translation>
    </message>
    <message>
        <source>tiles %1 moved %2</source>
        <translation>Steine %1 %2 geschoben</translation>
    </message>
    <message>
        <source>Hint: move tile %1</source>
        <translation>Tipp: Stein %1 schieben</translation>
    </message>
    <message>
        <source>Par: %1 moves</source>
        <translation>Par: %1 Züge</translation>
    </message>
    <message>
        <source>Deal a new puzzle</source>
        <translation>Ein neues Puzzle mischen</translation>
    </message>
    <message>
        <source>Let the computer solve the puzzle from here, move by move</source>
        <translation>Den Computer das Puzzle von hier aus Zug um Zug lösen lassen</translation>
    </message>
    <message>
        <source>No tile can slide %1</source>
        <translation>Kein Stein lässt sich %1 schieben</translation>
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
        <source>It&apos;s a Draw!</source>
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
        <translation>Pfeil nach unten, Eingabe, Leertaste</translation>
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
        <source>new game (Restart)</source>
        <translation>neues Spiel (Neustart)</translation>
    </message>
    <message>
        <source>A guess (Master level)</source>
        <translation>Vermutung (Stufe Meister)</translation>
    </message>
    <message numerus="yes">
        <source>Red wins in %n</source>
        <comment>with best play, in that many of red&apos;s discs</comment>
        <translation>
            <numerusform>Rot gewinnt in %n Zug</numerusform>
            <numerusform>Rot gewinnt in %n Zügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yellow wins in %n</source>
        <comment>with best play, in that many of yellow&apos;s discs</comment>
        <translation>
            <numerusform>Gelb gewinnt in %n Zug</numerusform>
            <numerusform>Gelb gewinnt in %n Zügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>with best play from here</comment>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>outline the best column and say how the game ends</source>
        <translation>die beste Spalte umrahmen und den Ausgang nennen</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>roter Stein</translation>
    </message>
    <message>
        <source>yellow disc</source>
        <translation>gelber Stein</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <translation>Spalte %1, Reihe %2, %3</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Red to play.</source>
        <translation>Rot ist am Zug.</translation>
    </message>
    <message>
        <source>Yellow to play.</source>
        <translation>Gelb ist am Zug.</translation>
    </message>
    <message>
        <source>%1 in column %2, row %3</source>
        <translation>%1 in Spalte %2, Reihe %3</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <translation>Zug zurückgenommen. %1</translation>
    </message>
    <message>
        <source>Hint: column %1. %2</source>
        <translation>Tipp: Spalte %1. %2</translation>
    </message>
    <message>
        <source>Start a new game at the same level</source>
        <translation>Ein neues Spiel auf derselben Stufe beginnen</translation>
    </message>
    <message>
        <source>Column %1 is full</source>
        <translation>Spalte %1 ist voll</translation>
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
        <source>pause and go on again</source>
        <translation>Pause und weiter</translation>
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
    <message>
        <source>Return  Space</source>
        <translation>Eingabe  Leertaste</translation>
    </message>
    <message>
        <source>%1, once the game is over</source>
        <translation>%1, wenn das Spiel vorbei ist</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>snake&apos;s head, %1</source>
        <translation>Kopf der Schlange, %1</translation>
    </message>
    <message>
        <source>silver apple, %1</source>
        <translation>silberner Apfel, %1</translation>
    </message>
    <message>
        <source>golden apple, %1</source>
        <translation>goldener Apfel, %1</translation>
    </message>
    <message>
        <source>poison apple, %1</source>
        <translation>Giftapfel, %1</translation>
    </message>
    <message>
        <source>apple, %1</source>
        <translation>Apfel, %1</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>nach rechts unterwegs</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>nach links unterwegs</translation>
    </message>
    <message>
        <source>heading up</source>
        <translation>nach oben unterwegs</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>nach unten unterwegs</translation>
    </message>
    <message>
        <source>Length %1, %2, score %3.</source>
        <translation>Länge %1, %2, Punkte %3.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Poison apple eaten: length %1, score %2</source>
        <translation>Giftapfel gefressen: Länge %1, Punkte %2</translation>
    </message>
    <message>
        <source>Silver apple eaten: score %1</source>
        <translation>Silberner Apfel gefressen: Punkte %1</translation>
    </message>
    <message>
        <source>Golden apple eaten: score %1</source>
        <translation>Goldener Apfel gefressen: Punkte %1</translation>
    </message>
    <message>
        <source>Apple eaten: score %1</source>
        <translation>Apfel gefressen: Punkte %1</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Spiel vorbei: Punkte %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Weiter geht’s</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Neues Spiel. %1</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Show the best scores kept on this computer</source>
        <translation>Die besten Punktzahlen auf diesem Computer zeigen</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Das Spiel schließen</translation>
    </message>
    <message>
        <source>Snake field</source>
        <translation>Spielfeld der Schlange</translation>
    </message>
    <message>
        <source>The snake cannot turn back</source>
        <translation>Die Schlange kann nicht umkehren</translation>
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
    <message>
        <source>Start a new game from the starting position</source>
        <translation>Eine neue Partie aus der Grundstellung beginnen</translation>
    </message>
    <message>
        <source>Take back the last move; against the computer, your last move and its reply</source>
        <translation>Den letzten Zug zurücknehmen; gegen den Computer den eigenen letzten Zug und seine Antwort</translation>
    </message>
    <message>
        <source>Turn the board round, to see it from the other side</source>
        <translation>Das Brett drehen, um es von der anderen Seite zu sehen</translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation>Spielknöpfe</translation>
    </message>
</context>
<context>
    <name>chess::ChessGameInfo</name>
    <message>
        <source>Move History:</source>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Draw by Repetition</source>
        <translation>Remis durch Wiederholung</translation>
    </message>
    <message>
        <source>Draw by Fifty-Move Rule</source>
        <translation>Remis: 50-Züge-Regel</translation>
    </message>
    <message>
        <source>Computer plays White</source>
        <translation>Computer spielt Weiß</translation>
    </message>
    <message>
        <source>Computer plays Black</source>
        <translation>Computer spielt Schwarz</translation>
    </message>
    <message>
        <source>(strength %1 of %2)</source>
        <translation>(Spielstärke %1 von %2)</translation>
    </message>
    <message>
        <source>Move History</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Scroll the move history</source>
        <translation>In der Zugliste blättern</translation>
    </message>
    <message>
        <source>Status and moves</source>
        <translation>Stand und Züge</translation>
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
        <source>the computer&apos;s strength, weakest to full</source>
        <translation>Spielstärke des Computers, von schwach bis voll</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>No draw can be claimed: the position has not come three times, and fifty moves have not passed without a capture or a pawn move</source>
        <translation>Kein Remis möglich: Die Stellung kam nicht dreimal vor und es sind keine fünfzig Züge ohne Schlagen oder Bauernzug vergangen</translation>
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
        <source>the engine&apos;s best move here, with its evaluation</source>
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
    <message>
        <source>Chess</source>
        <translation>Schach</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>let go of the piece you picked up</source>
        <translation>die aufgenommene Figur loslassen</translation>
    </message>
    <message>
        <source>No draw can be claimed: the game is over</source>
        <translation>Kein Remis möglich: Die Partie ist schon zu Ende</translation>
    </message>
    <message>
        <source>No draw needs claiming: neither side has the material left to mate</source>
        <translation>Kein Remis zu beanspruchen: Keine Seite hat noch genug Material zum Mattsetzen</translation>
    </message>
    <message>
        <source> (press End to play on)</source>
        <translation> (Ende drücken zum Weiterspielen)</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>type a move (Nf3, exd5, O-O, e8=N, g1f3) and play it; Escape clears it</source>
        <translation>einen Zug tippen (Nf3, exd5, O-O, e8=N, g1f3) und spielen; Esc löscht ihn</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Nicht gespielt: %1</translation>
    </message>
    <message>
        <source>the game was drawn by a claim; take back a move to play on</source>
        <translation>die Partie ist durch Reklamation remis; einen Zug zurücknehmen, um weiterzuspielen</translation>
    </message>
    <message>
        <source>an earlier position is shown; close the box with Escape, then End shows the game</source>
        <translation>eine frühere Stellung wird gezeigt; das Feld mit Esc schließen, dann zeigt Ende die Partie</translation>
    </message>
    <message>
        <source>the computer is to move; wait for its move</source>
        <translation>der Computer ist am Zug; auf seinen Zug warten</translation>
    </message>
    <message>
        <source>the game is over: %1</source>
        <translation>die Partie ist vorbei: %1</translation>
    </message>
    <message>
        <source>The game as it stands. %1</source>
        <translation>Die Partie, wie sie steht. %1</translation>
    </message>
    <message>
        <source>The start of the game. %1</source>
        <translation>Der Anfang der Partie. %1</translation>
    </message>
    <message>
        <source>Viewing move %1, %2</source>
        <translation>Ansicht von Zug %1, %2</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Neue Partie. %1</translation>
    </message>
    <message>
        <source>Game set up. %1</source>
        <translation>Partie aufgebaut. %1</translation>
    </message>
    <message>
        <source>Taken back: %1. %2</source>
        <translation>Zurückgenommen: %1. %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Hint: %1, %2</source>
        <translation>Tipp: %1, %2</translation>
    </message>
    <message>
        <source>Board and buttons</source>
        <translation>Brett und Knöpfe</translation>
    </message>
    <message>
        <source>Game record</source>
        <translation>Partieverlauf</translation>
    </message>
</context>
<context>
    <name>chess::ChessMoveBox</name>
    <message>
        <source>Move:</source>
        <translation>Zug:</translation>
    </message>
    <message>
        <source>Nf3 or g1f3</source>
        <translation>Nf3 oder g1f3</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Type a move, such as Nf3, exd5, O-O, e8=N or g1f3. Return plays it, Escape clears it, and Escape again closes the box.</source>
        <translation>Einen Zug eingeben, etwa Nf3, exd5, O-O, e8=N oder g1f3. Eingabe spielt ihn, Esc löscht ihn, ein weiteres Esc schließt das Feld.</translation>
    </message>
</context>
<context>
    <name>chess::FaultText</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Das ist kein Ordner</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
</context>
<context>
    <name>chess::GameStatus</name>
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
        <source>White to Move</source>
        <translation>Weiß am Zug</translation>
    </message>
    <message>
        <source>Black to Move</source>
        <translation>Schwarz am Zug</translation>
    </message>
</context>
<context>
    <name>chess::ReadError</name>
    <message>
        <source>the text is empty</source>
        <translation>Der Text ist leer</translation>
    </message>
    <message>
        <source>the text is neither a FEN position nor a PGN game</source>
        <translation>Der Text ist weder eine FEN-Stellung noch eine PGN-Partie</translation>
    </message>
    <message>
        <source>FEN has %1 fields; expected 6 (placement, side, castling, en passant, half-moves, move number) or the first 4</source>
        <translation>Die FEN hat %1 Felder; erwartet werden 6 (Stellung, Seite am Zug, Rochade, en passant, Halbzüge, Zugnummer) oder die ersten 4</translation>
    </message>
    <message>
        <source>FEN rank %1 has %2 squares; expected 8</source>
        <translation>FEN-Reihe %1 hat %2 Felder; erwartet werden 8</translation>
    </message>
    <message>
        <source>FEN rank %1 has more than 8 squares</source>
        <translation>FEN-Reihe %1 hat mehr als 8 Felder</translation>
    </message>
    <message>
        <source>FEN placement has more than 8 ranks</source>
        <translation>Die FEN-Stellung hat mehr als 8 Reihen</translation>
    </message>
    <message>
        <source>FEN placement has %1 ranks; expected 8</source>
        <translation>Die FEN-Stellung hat %1 Reihen; erwartet werden 8</translation>
    </message>
    <message>
        <source>FEN rank %1 has a pawn, which can never stand on the first or last rank</source>
        <translation>FEN-Reihe %1 hat einen Bauern, der nie auf der ersten oder letzten Reihe stehen kann</translation>
    </message>
    <message>
        <source>FEN rank %1 has the character &apos;%2&apos;, which is neither a piece letter nor 1-8</source>
        <translation>FEN-Reihe %1 enthält das Zeichen „%2“, das weder ein Figurenbuchstabe noch 1-8 ist</translation>
    </message>
    <message>
        <source>FEN gives White more than 16 pieces</source>
        <translation>Die FEN gibt Weiß mehr als 16 Figuren</translation>
    </message>
    <message>
        <source>FEN gives Black more than 16 pieces</source>
        <translation>Die FEN gibt Schwarz mehr als 16 Figuren</translation>
    </message>
    <message>
        <source>FEN gives White %1 kings; expected exactly one</source>
        <translation>Die FEN gibt Weiß %1 Könige; erwartet wird genau einer</translation>
    </message>
    <message>
        <source>FEN gives Black %1 kings; expected exactly one</source>
        <translation>Die FEN gibt Schwarz %1 Könige; erwartet wird genau einer</translation>
    </message>
    <message>
        <source>FEN side to move is &quot;%1&quot;; expected w or b</source>
        <translation>Die Seite am Zug in der FEN ist „%1“; erwartet wird w oder b</translation>
    </message>
    <message>
        <source>FEN castling rights &quot;%1&quot; are not a selection of KQkq or -</source>
        <translation>Die Rochaderechte „%1“ der FEN sind keine Auswahl aus KQkq oder -</translation>
    </message>
    <message>
        <source>FEN castling right %1 needs the White king on %2 and a rook on %3</source>
        <translation>Das Rochaderecht %1 der FEN braucht den weißen König auf %2 und einen Turm auf %3</translation>
    </message>
    <message>
        <source>FEN castling right %1 needs the Black king on %2 and a rook on %3</source>
        <translation>Das Rochaderecht %1 der FEN braucht den schwarzen König auf %2 und einen Turm auf %3</translation>
    </message>
    <message>
        <source>FEN en passant field &quot;%1&quot; is not a square or -</source>
        <translation>Das En-passant-Feld „%1“ der FEN ist weder ein Feld noch -</translation>
    </message>
    <message>
        <source>FEN en passant square %1 has no White pawn that could just have moved two squares past it</source>
        <translation>Am En-passant-Feld %1 der FEN steht kein weißer Bauer, der gerade zwei Felder daran vorbeigezogen sein könnte</translation>
    </message>
    <message>
        <source>FEN en passant square %1 has no Black pawn that could just have moved two squares past it</source>
        <translation>Am En-passant-Feld %1 der FEN steht kein schwarzer Bauer, der gerade zwei Felder daran vorbeigezogen sein könnte</translation>
    </message>
    <message>
        <source>FEN half-move clock &quot;%1&quot; is not a number from 0 to %2</source>
        <translation>Der Halbzugzähler „%1“ der FEN ist keine Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>FEN move number &quot;%1&quot; is not a number from 1 to %2</source>
        <translation>Die Zugnummer „%1“ der FEN ist keine Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>FEN position has White in check with Black to move</source>
        <translation>In der FEN-Stellung steht Weiß im Schach, während Schwarz am Zug ist</translation>
    </message>
    <message>
        <source>FEN position has Black in check with White to move</source>
        <translation>In der FEN-Stellung steht Schwarz im Schach, während Weiß am Zug ist</translation>
    </message>
    <message>
        <source>empty move text</source>
        <translation>Leerer Zugtext</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a legal move here</source>
        <translation>„%1“ ist hier kein erlaubter Zug</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is ambiguous here</source>
        <translation>„%1“ ist hier mehrdeutig</translation>
    </message>
    <message>
        <source>castling &quot;%1&quot; is not legal here</source>
        <translation>Die Rochade „%1“ ist hier nicht erlaubt</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as a move in algebraic notation</source>
        <translation>„%1“ ist kein lesbarer Zug in algebraischer Notation</translation>
    </message>
    <message>
        <source>no PGN game in the text</source>
        <translation>Der Text enthält keine PGN-Partie</translation>
    </message>
    <message>
        <source>a %1 stands where a move belongs</source>
        <translation>Das Zeichen %1 steht, wo ein Zug hingehört</translation>
    </message>
    <message>
        <source>a comment opened with { is never closed: %1</source>
        <translation>Ein mit { geöffneter Kommentar wird nie geschlossen: %1</translation>
    </message>
    <message>
        <source>a variation opened with ( is never closed: %1</source>
        <translation>Eine mit ( geöffnete Variante wird nie geschlossen: %1</translation>
    </message>
    <message>
        <source>a tag is not of the form [Name &quot;value&quot;]: %1</source>
        <translation>Ein Tag hat nicht die Form [Name &quot;Wert&quot;]: %1</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as an annotation; expected $ and a number</source>
        <translation>„%1“ ist keine lesbare Anmerkung; erwartet werden $ und eine Zahl</translation>
    </message>
    <message>
        <source>the FEN tag is not a position: %1</source>
        <translation>Der FEN-Tag ist keine Stellung: %1</translation>
    </message>
    <message>
        <source>move %1 for White: %2</source>
        <translation>Zug %1 für Weiß: %2</translation>
    </message>
    <message>
        <source>move %1 for Black: %2</source>
        <translation>Zug %1 für Schwarz: %2</translation>
    </message>
</context>
<context>
    <name>chess::SpokenText</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, white pawn</source>
        <translation>%1, weißer Bauer</translation>
    </message>
    <message>
        <source>%1, black pawn</source>
        <translation>%1, schwarzer Bauer</translation>
    </message>
    <message>
        <source>%1, white knight</source>
        <translation>%1, weißer Springer</translation>
    </message>
    <message>
        <source>%1, black knight</source>
        <translation>%1, schwarzer Springer</translation>
    </message>
    <message>
        <source>%1, white bishop</source>
        <translation>%1, weißer Läufer</translation>
    </message>
    <message>
        <source>%1, black bishop</source>
        <translation>%1, schwarzer Läufer</translation>
    </message>
    <message>
        <source>%1, white rook</source>
        <translation>%1, weißer Turm</translation>
    </message>
    <message>
        <source>%1, black rook</source>
        <translation>%1, schwarzer Turm</translation>
    </message>
    <message>
        <source>%1, white queen</source>
        <translation>%1, weiße Dame</translation>
    </message>
    <message>
        <source>%1, black queen</source>
        <translation>%1, schwarze Dame</translation>
    </message>
    <message>
        <source>%1, white king</source>
        <translation>%1, weißer König</translation>
    </message>
    <message>
        <source>%1, black king</source>
        <translation>%1, schwarzer König</translation>
    </message>
    <message>
        <source>White: %1; Black: %2</source>
        <translation>Weiß: %1; Schwarz: %2</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>pawn</source>
        <comment>the piece taken</comment>
        <translation>Bauern</translation>
    </message>
    <message>
        <source>knight</source>
        <comment>the piece taken</comment>
        <translation>Springer</translation>
    </message>
    <message>
        <source>bishop</source>
        <comment>the piece taken</comment>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>rook</source>
        <comment>the piece taken</comment>
        <translation>Turm</translation>
    </message>
    <message>
        <source>queen</source>
        <comment>the piece taken</comment>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <comment>the piece taken</comment>
        <translation>König</translation>
    </message>
    <message>
        <source>%1, becomes a knight</source>
        <translation>%1, wird zum Springer</translation>
    </message>
    <message>
        <source>%1, becomes a bishop</source>
        <translation>%1, wird zum Läufer</translation>
    </message>
    <message>
        <source>%1, becomes a rook</source>
        <translation>%1, wird zum Turm</translation>
    </message>
    <message>
        <source>%1, becomes a queen</source>
        <translation>%1, wird zur Dame</translation>
    </message>
    <message>
        <source>castles king side</source>
        <translation>rochiert kurz</translation>
    </message>
    <message>
        <source>castles queen side</source>
        <translation>rochiert lang</translation>
    </message>
    <message>
        <source>%1 %2 takes %3 %4</source>
        <translation>%1 %2 schlägt %3 %4</translation>
    </message>
    <message>
        <source>pawn %1 takes %2 en passant</source>
        <translation>Bauer %1 schlägt %2 en passant</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 nach %3</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>Weiß: %1</translation>
    </message>
    <message>
        <source>Black: %1</source>
        <translation>Schwarz: %1</translation>
    </message>
</context>
<context>
    <name>common::Announcer</name>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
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
    <message>
        <source>Two people take turns at this computer</source>
        <translation>Zwei Personen spielen abwechselnd an diesem Computer</translation>
    </message>
    <message>
        <source>Play against the computer at this level</source>
        <translation>Gegen den Computer auf dieser Stufe spielen</translation>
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
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>resume the game left unfinished</source>
        <translation>das unbeendet verlassene Spiel fortsetzen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>common::GameWindow</name>
    <message>
        <source>Game resumed. %1</source>
        <translation>Spiel fortgesetzt. %1</translation>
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
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a record&apos;s date is said, in Qt&apos;s date format: d the day, MMMM the month&apos;s name, yyyy the year</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A record&apos;s date and time of day, as said</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 moves, %4</source>
        <translation>%1: %2 Punkte, %3 Züge, %4</translation>
    </message>
    <message>
        <source>%1: %2 points, %3</source>
        <translation>%1: %2 Punkte, %3</translation>
    </message>
</context>
<context>
    <name>common::KeptGame</name>
    <message>
        <source>No game kept</source>
        <translation>Kein Spiel aufbewahrt</translation>
    </message>
    <message>
        <source>Not resumed: not a file</source>
        <translation>Nicht fortgesetzt: keine Datei</translation>
    </message>
    <message>
        <source>Not resumed: file too large</source>
        <translation>Nicht fortgesetzt: Datei zu groß</translation>
    </message>
    <message>
        <source>Not resumed: file unreadable</source>
        <translation>Nicht fortgesetzt: Datei unlesbar</translation>
    </message>
    <message>
        <source>Not resumed: other version</source>
        <translation>Nicht fortgesetzt: Fremdversion</translation>
    </message>
    <message>
        <source>Not resumed: file damaged</source>
        <translation>Nicht fortgesetzt: Datei defekt</translation>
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
    <message>
        <source>Back to the start menu; the game in progress is given up</source>
        <translation>Zurück zum Startmenü; das laufende Spiel wird aufgegeben</translation>
    </message>
    <message>
        <source>Start playing at the chosen level</source>
        <translation>Auf der gewählten Stufe losspielen</translation>
    </message>
    <message>
        <source>Choose who plays the other side: a second person or the computer at a level</source>
        <translation>Wählen, wer die andere Seite spielt: eine zweite Person oder der Computer auf einer Stufe</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Das Spiel schließen</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Startmenü</translation>
    </message>
</context>
</TS>
