<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Gridmark</name>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Gridmark keys</source>
        <translation>Teclas de Gridmark</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 a 9</translation>
    </message>
    <message>
        <source>place a mark in the cell where the number pad has it</source>
        <translation>poner una marca en la casilla que indica el teclado numérico</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>move the outline over the grid</source>
        <translation>mover el recuadro por la cuadrícula</translation>
    </message>
    <message>
        <source>Return Space</source>
        <translation>Intro Espacio</translation>
    </message>
    <message>
        <source>place a mark in the outlined cell</source>
        <translation>poner una marca en la casilla recuadrada</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>take back your last move</source>
        <translation>deshacer tu última jugada</translation>
    </message>
    <message>
        <source>outline the cell the Hard level would choose</source>
        <translation>recuadrar la casilla que elegiría el nivel Difícil</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game (Restart / Play Again)</source>
        <translation>partida nueva (Reiniciar / Jugar otra vez)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>show or hide this list</source>
        <translation>mostrar u ocultar esta lista</translation>
    </message>
    <message>
        <source>X Wins!</source>
        <translation>¡Gana X!</translation>
    </message>
    <message>
        <source>O Wins!</source>
        <translation>¡Gana O!</translation>
    </message>
    <message>
        <source>It's a Draw!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
</context>
<context>
    <name>Nudgeboard</name>
    <message>
        <source>Reset</source>
        <translation>Mezclar</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Nudgeboard keys</source>
        <translation>Teclas de Nudgeboard</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>slide the tile beside the gap into it</source>
        <translation>deslizar al hueco la ficha vecina</translation>
    </message>
    <message>
        <source>mark the first tile to move in a shortest solution</source>
        <translation>marcar la primera ficha de una solución más corta</translation>
    </message>
    <message>
        <source>show par: the fewest moves that solve this position</source>
        <translation>mostrar el par: los menos movimientos que resuelven esta posición</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game (Reset)</source>
        <translation>partida nueva (Mezclar)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>show or hide this list</source>
        <translation>mostrar u ocultar esta lista</translation>
    </message>
    <message>
        <source>CONGRATULATIONS 

 You solved the puzzle in %1 seconds 
 using %2 moves! 

 Click anywhere to play again.</source>
        <translation>¡ENHORABUENA! 

 Has resuelto el rompecabezas en %1 segundos 
 con %2 movimientos. 

 Haz clic en cualquier sitio para volver a jugar.</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Movimientos: %1</translation>
    </message>
    <message>
        <source>Time: %1.%2 seconds</source>
        <translation>Tiempo: %1,%2 segundos</translation>
    </message>
    <message>
        <source>Order the cells chronologically to win!</source>
        <translation>¡Ordena las fichas para ganar!</translation>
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
        <translation>¡Gana el rojo!</translation>
    </message>
    <message>
        <source>Yellow Player Wins!</source>
        <translation>¡Gana el amarillo!</translation>
    </message>
    <message>
        <source>It's a Draw!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Plopline keys</source>
        <translation>Teclas de Plopline</translation>
    </message>
    <message>
        <source>Left Right</source>
        <translation>Izquierda Derecha</translation>
    </message>
    <message>
        <source>move the disc above the grid</source>
        <translation>mover la ficha sobre la cuadrícula</translation>
    </message>
    <message>
        <source>Down Return Space</source>
        <translation>Abajo Intro Espacio</translation>
    </message>
    <message>
        <source>drop it</source>
        <translation>soltar la ficha</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 a 7</translation>
    </message>
    <message>
        <source>drop into that column</source>
        <translation>soltar en esa columna</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>take back your last move</source>
        <translation>deshacer tu última jugada</translation>
    </message>
    <message>
        <source>outline the column the Master level would play</source>
        <translation>marcar la columna que jugaría el nivel Maestro</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game (Restart)</source>
        <translation>partida nueva (Reiniciar)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>show or hide this list</source>
        <translation>mostrar u ocultar esta lista</translation>
    </message>
</context>
<context>
    <name>common::DifficultyDialog</name>
    <message>
        <source>Local</source>
        <extracomment>A difficulty level: two people play at one screen</extracomment>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>A difficulty level, the strongest</extracomment>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Difficulty Menu</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Choose a Difficulty</source>
        <translation>Elige la dificultad</translation>
    </message>
</context>
<context>
    <name>common::GameKeys</name>
    <message>
        <source>F1, Escape or a click closes this list</source>
        <translation>F1, Escape o un clic cierra esta lista</translation>
    </message>
</context>
<context>
    <name>common::StartMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Select Difficulty</source>
        <translation>Elegir dificultad</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
</TS>
