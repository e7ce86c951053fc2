<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>outline the cell the Hard level would choose</source>
        <translation>Feld umrahmen, das die Stufe Schwer wählen würde</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>new game (Restart / Play Again)</source>
        <translation>neues Spiel (Neustart / Neue Runde)</translation>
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
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>new game (Reset)</source>
        <translation>neues Spiel (Mischen)</translation>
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
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>new game (Restart)</source>
        <translation>neues Spiel (Neustart)</translation>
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
