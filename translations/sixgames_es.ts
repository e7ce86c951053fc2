<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Doublix</name>
    <message>
        <source>← Left</source>
        <translation>← Izquierda</translation>
    </message>
    <message>
        <source>→ Right</source>
        <translation>→ Derecha</translation>
    </message>
    <message>
        <source>↑ Up</source>
        <translation>↑ Arriba</translation>
    </message>
    <message>
        <source>↓ Down</source>
        <translation>↓ Abajo</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>AI Solver</source>
        <translation>Solución IA</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Jugadas: %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Doublix keys</source>
        <translation>Teclas de Doublix</translation>
    </message>
    <message>
        <source>Arrows  W A S D</source>
        <translation>Flechas  W A S D</translation>
    </message>
    <message>
        <source>slide the tiles</source>
        <translation>deslizar las fichas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>show the best direction to slide</source>
        <translation>mostrar la mejor dirección</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Otra partida</translation>
    </message>
    <message>
        <source>let the %1 play the game to its end</source>
        <translation>dejar que la IA termine la partida (%1)</translation>
    </message>
    <message>
        <source>new game (%1 / %2)</source>
        <translation>partida nueva (%1 / %2)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Hint: slide left</source>
        <translation>Pista: desliza a la izquierda</translation>
    </message>
    <message>
        <source>Hint: slide right</source>
        <translation>Pista: desliza a la derecha</translation>
    </message>
    <message>
        <source>Hint: slide up</source>
        <translation>Pista: desliza hacia arriba</translation>
    </message>
    <message>
        <source>Hint: slide down</source>
        <translation>Pista: desliza hacia abajo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>row %1, column %2, empty</source>
        <translation>fila %1, columna %2, vacía</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>Rows: %1. Score %2, moves %3.</source>
        <translation>Filas: %1. Puntos %2, jugadas %3.</translation>
    </message>
    <message>
        <source>%1: nothing moves</source>
        <translation>%1: no se mueve nada</translation>
    </message>
    <message>
        <source>%1: score %2</source>
        <translation>%1: puntos %2</translation>
    </message>
    <message>
        <source>, merged for %1</source>
        <translation>, fusión: +%1</translation>
    </message>
    <message>
        <source>, new %1 at row %2, column %3</source>
        <translation>, nueva ficha %1 en fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1 Score %2</source>
        <translation>%1 Puntos: %2</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Partida nueva. %1</translation>
    </message>
    <message>
        <source>Start a new game on a new board</source>
        <translation>Empezar una partida nueva en un tablero nuevo</translation>
    </message>
    <message>
        <source>Show the best scores kept on this computer</source>
        <translation>Mostrar las mejores puntuaciones guardadas en este ordenador</translation>
    </message>
    <message>
        <source>Let the computer play this game out</source>
        <translation>Dejar que el ordenador termine esta partida</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
</context>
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
        <source>outline the best cell</source>
        <translation>recuadrar la mejor casilla</translation>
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
        <source>It&apos;s a Draw!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>new game (%1 / %2)</source>
        <translation>partida nueva (%1 / %2)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>cell %1, cross</source>
        <translation>casilla %1, cruz</translation>
    </message>
    <message>
        <source>cell %1, nought</source>
        <translation>casilla %1, círculo</translation>
    </message>
    <message>
        <source>cell %1, empty</source>
        <translation>casilla %1, vacía</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna casilla</translation>
    </message>
    <message>
        <source>X to play.</source>
        <translation>Juega X.</translation>
    </message>
    <message>
        <source>O to play.</source>
        <translation>Juega O.</translation>
    </message>
    <message>
        <source>X on %1; O on %2. %3</source>
        <translation>X en %1; O en %2. %3</translation>
    </message>
    <message>
        <source>X in cell %1</source>
        <translation>X en la casilla %1</translation>
    </message>
    <message>
        <source>O in cell %1</source>
        <translation>O en la casilla %1</translation>
    </message>
    <message>
        <source>Mark taken back. %1</source>
        <translation>Jugada deshecha. %1</translation>
    </message>
    <message>
        <source>Hint: cell %1</source>
        <translation>Pista: casilla %1</translation>
    </message>
    <message>
        <source>Start a new game at the same level</source>
        <translation>Empezar una partida nueva en el mismo nivel</translation>
    </message>
    <message>
        <source>Cell %1 is taken</source>
        <translation>La casilla %1 ya está ocupada</translation>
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
        <source>The solver&apos;s tables file is missing or damaged: building the tables, which takes a while.</source>
        <translation>Falta el archivo de tablas del solucionador o está dañado: se están calculando las tablas, lo que lleva un rato.</translation>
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
        <translation>mostrar el par: las menos jugadas que resuelven esta posición</translation>
    </message>
    <message>
        <source>CONGRATULATIONS 

 You solved the puzzle in %1 seconds 
 using %2 moves! 

 Click anywhere to play again.</source>
        <translation>¡ENHORABUENA! 

 Has resuelto el rompecabezas en %1 segundos 
 con %2 jugadas. 

 Haz clic en cualquier sitio para volver a jugar.</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Jugadas: %1</translation>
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
    <message>
        <source>new game (%1)</source>
        <translation>partida nueva (%1)</translation>
    </message>
    <message>
        <source>Par: …</source>
        <translation>Par: …</translation>
    </message>
    <message>
        <source>Hint: …</source>
        <translation>Pista: …</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>empty at row %1, column %2</source>
        <translation>vacía en fila %1, columna %2</translation>
    </message>
    <message>
        <source>tile %1 at row %2, column %3</source>
        <translation>ficha %1 en fila %2, columna %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Rows: %1. Moves: %2. %3</source>
        <translation>Filas: %1. Jugadas: %2. %3</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Resuelto.</translation>
    </message>
    <message>
        <source>Not solved yet.</source>
        <translation>Aún sin resolver.</translation>
    </message>
    <message>
        <source>Solved in %1 moves, %2 seconds!</source>
        <translation>¡Resuelto en %1 jugadas y %2 segundos!</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>tile %1 moved %2</source>
        <translation>ficha %1 movida %2</translation>
    </message>
    <message>
        <source>tiles %1 moved %2</source>
        <translation>fichas %1 movidas %2</translation>
    </message>
    <message>
        <source>Hint: move tile %1</source>
        <translation>Pista: mueve la ficha %1</translation>
    </message>
    <message>
        <source>Par: %1 moves</source>
        <translation>Par: %1 jugadas</translation>
    </message>
    <message>
        <source>Deal a new puzzle</source>
        <translation>Barajar un puzle nuevo</translation>
    </message>
    <message>
        <source>Let the computer solve the puzzle from here, move by move</source>
        <translation>Dejar que el ordenador resuelva el puzle desde aquí, jugada a jugada</translation>
    </message>
    <message>
        <source>No tile can slide %1</source>
        <translation>Ninguna ficha puede moverse %1</translation>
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
        <source>It&apos;s a Draw!</source>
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
        <source>new game (Restart)</source>
        <translation>partida nueva (Reiniciar)</translation>
    </message>
    <message>
        <source>A guess (Master level)</source>
        <translation>Estimación (nivel Maestro)</translation>
    </message>
    <message numerus="yes">
        <source>Red wins in %n</source>
        <comment>with best play, in that many of red&apos;s discs</comment>
        <translation>
            <numerusform>Rojo gana en %n jugada</numerusform>
            <numerusform>Rojo gana en %n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yellow wins in %n</source>
        <comment>with best play, in that many of yellow&apos;s discs</comment>
        <translation>
            <numerusform>Amarillo gana en %n jugada</numerusform>
            <numerusform>Amarillo gana en %n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>with best play from here</comment>
        <translation>Empate</translation>
    </message>
    <message>
        <source>outline the best column and say how the game ends</source>
        <translation>recuadrar la mejor columna y decir cómo acaba</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>ficha roja</translation>
    </message>
    <message>
        <source>yellow disc</source>
        <translation>ficha amarilla</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <translation>columna %1, fila %2, %3</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>columna %1: %2</translation>
    </message>
    <message>
        <source>Red to play.</source>
        <translation>Juega el rojo.</translation>
    </message>
    <message>
        <source>Yellow to play.</source>
        <translation>Juega el amarillo.</translation>
    </message>
    <message>
        <source>%1 in column %2, row %3</source>
        <translation>%1 en la columna %2, fila %3</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <translation>Jugada deshecha. %1</translation>
    </message>
    <message>
        <source>Hint: column %1. %2</source>
        <translation>Pista: columna %1. %2</translation>
    </message>
    <message>
        <source>Start a new game at the same level</source>
        <translation>Empezar una partida nueva en el mismo nivel</translation>
    </message>
    <message>
        <source>Column %1 is full</source>
        <translation>La columna %1 está llena</translation>
    </message>
</context>
<context>
    <name>SnakeGame</name>
    <message>
        <source>Snake Game</source>
        <translation>Juego de la serpiente</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Paused — press P to continue</source>
        <translation>Pausa — pulsa P para continuar</translation>
    </message>
    <message>
        <source>Snake keys</source>
        <translation>Teclas de Snake</translation>
    </message>
    <message>
        <source>Arrows  W A S D</source>
        <translation>Flechas  W A S D</translation>
    </message>
    <message>
        <source>turn the snake</source>
        <translation>girar la serpiente</translation>
    </message>
    <message>
        <source>P  Escape</source>
        <translation>P  Esc</translation>
    </message>
    <message>
        <source>pause and go on again</source>
        <translation>pausa y seguir</translation>
    </message>
    <message>
        <source>play again, once the game is over</source>
        <translation>otra partida, cuando termina el juego</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Otra partida</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Return  Space</source>
        <translation>Intro  Espacio</translation>
    </message>
    <message>
        <source>%1, once the game is over</source>
        <translation>%1, cuando termina el juego</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>snake&apos;s head, %1</source>
        <translation>cabeza de la serpiente, %1</translation>
    </message>
    <message>
        <source>silver apple, %1</source>
        <translation>manzana de plata, %1</translation>
    </message>
    <message>
        <source>golden apple, %1</source>
        <translation>manzana de oro, %1</translation>
    </message>
    <message>
        <source>poison apple, %1</source>
        <translation>manzana envenenada, %1</translation>
    </message>
    <message>
        <source>apple, %1</source>
        <translation>manzana, %1</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>rumbo a la derecha</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>rumbo a la izquierda</translation>
    </message>
    <message>
        <source>heading up</source>
        <translation>rumbo hacia arriba</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>rumbo hacia abajo</translation>
    </message>
    <message>
        <source>Length %1, %2, score %3.</source>
        <translation>Longitud %1, %2, puntos %3.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Poison apple eaten: length %1, score %2</source>
        <translation>Manzana envenenada comida: longitud %1, puntos %2</translation>
    </message>
    <message>
        <source>Silver apple eaten: score %1</source>
        <translation>Manzana de plata comida: puntos %1</translation>
    </message>
    <message>
        <source>Golden apple eaten: score %1</source>
        <translation>Manzana de oro comida: puntos %1</translation>
    </message>
    <message>
        <source>Apple eaten: score %1</source>
        <translation>Manzana comida: puntos %1</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Fin de la partida: puntos %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Seguimos</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Partida nueva. %1</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>Show the best scores kept on this computer</source>
        <translation>Mostrar las mejores puntuaciones guardadas en este ordenador</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Cerrar el juego</translation>
    </message>
    <message>
        <source>Snake field</source>
        <translation>Campo de la serpiente</translation>
    </message>
    <message>
        <source>The snake cannot turn back</source>
        <translation>La serpiente no puede dar media vuelta</translation>
    </message>
</context>
<context>
    <name>chess::ChessControlPanel</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Flip Board</source>
        <translation>Girar tablero</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Start a new game from the starting position</source>
        <translation>Empezar una partida nueva desde la posición inicial</translation>
    </message>
    <message>
        <source>Take back the last move; against the computer, your last move and its reply</source>
        <translation>Deshacer la última jugada; contra el ordenador, tu última jugada y su respuesta</translation>
    </message>
    <message>
        <source>Turn the board round, to see it from the other side</source>
        <translation>Girar el tablero para verlo desde el otro lado</translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation>Botones de la partida</translation>
    </message>
</context>
<context>
    <name>chess::ChessGameInfo</name>
    <message>
        <source>Move History:</source>
        <translation>Jugadas:</translation>
    </message>
    <message>
        <source>Draw by Repetition</source>
        <translation>Tablas por repetición</translation>
    </message>
    <message>
        <source>Draw by Fifty-Move Rule</source>
        <translation>Tablas: regla de 50 jugadas</translation>
    </message>
    <message>
        <source>Computer plays White</source>
        <translation>Ordenador con blancas</translation>
    </message>
    <message>
        <source>Computer plays Black</source>
        <translation>Ordenador con negras</translation>
    </message>
    <message>
        <source>(strength %1 of %2)</source>
        <translation>(nivel %1 de %2)</translation>
    </message>
    <message>
        <source>Move History</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Scroll the move history</source>
        <translation>Desplazar el historial de jugadas</translation>
    </message>
    <message>
        <source>Status and moves</source>
        <translation>Estado y jugadas</translation>
    </message>
</context>
<context>
    <name>chess::ChessMainWindow</name>
    <message>
        <source>PGN games (*.pgn);;All files (*)</source>
        <translation>Partidas PGN (*.pgn);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Chess keys</source>
        <translation>Teclas del ajedrez</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>take back a move (against the computer, your last move)</source>
        <translation>deshacer una jugada (contra el ordenador, tu última)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>turn the board round</source>
        <translation>girar el tablero</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>copy the game as PGN</source>
        <translation>copiar la partida en PGN</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Mayús+C</translation>
    </message>
    <message>
        <source>copy the position as FEN</source>
        <translation>copiar la posición en FEN</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>paste a game (PGN) or a position (FEN)</source>
        <translation>pegar una partida (PGN) o una posición (FEN)</translation>
    </message>
    <message>
        <source>Ctrl+S  Ctrl+O</source>
        <translation>Ctrl+S  Ctrl+O</translation>
    </message>
    <message>
        <source>save the game to a PGN file, open one</source>
        <translation>guardar la partida en un archivo PGN, abrir uno</translation>
    </message>
    <message>
        <source>Q  R  B  N</source>
        <translation>Q  R  B  N</translation>
    </message>
    <message>
        <source>the piece your next promotion becomes; again: the queen</source>
        <translation>la pieza de tu próxima promoción; otra vez: la dama</translation>
    </message>
    <message>
        <source>Left  Right</source>
        <translation>Izquierda  Derecha</translation>
    </message>
    <message>
        <source>step back and forth through the game</source>
        <translation>recorrer la partida jugada a jugada</translation>
    </message>
    <message>
        <source>Home  End</source>
        <translation>Inicio  Fin</translation>
    </message>
    <message>
        <source>the start of the game; back to the game</source>
        <translation>inicio de la partida; volver a la partida</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>claim a draw by repetition or by the fifty-move rule</source>
        <translation>reclamar tablas por repetición o por la regla de 50 jugadas</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>the computer plays the side to move; again: it stops</source>
        <translation>el ordenador juega el bando que mueve; otra vez: deja de jugar</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+5</source>
        <translation>Ctrl+1 a Ctrl+5</translation>
    </message>
    <message>
        <source>the computer&apos;s strength, weakest to full</source>
        <translation>fuerza del ordenador, de la más débil a la máxima</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>partida nueva</translation>
    </message>
    <message>
        <source>No draw can be claimed: the position has not come three times, and fifty moves have not passed without a capture or a pawn move</source>
        <translation>No se pueden reclamar tablas: la posición no se ha repetido tres veces y no han pasado cincuenta jugadas sin captura ni movimiento de peón</translation>
    </message>
    <message>
        <source> (promote to rook)</source>
        <translation> (promoción a torre)</translation>
    </message>
    <message>
        <source> (promote to bishop)</source>
        <translation> (promoción a alfil)</translation>
    </message>
    <message>
        <source> (promote to knight)</source>
        <translation> (promoción a caballo)</translation>
    </message>
    <message>
        <source> (promote to queen)</source>
        <translation> (promoción a dama)</translation>
    </message>
    <message>
        <source> (computer thinking…)</source>
        <translation> (el ordenador piensa…)</translation>
    </message>
    <message>
        <source> (viewing move %1)</source>
        <translation> (viendo la jugada %1)</translation>
    </message>
    <message>
        <source>No chess engine found: install the stockfish package</source>
        <translation>No se encontró ningún motor de ajedrez: instala el paquete stockfish</translation>
    </message>
    <message>
        <source>The chess engine stopped (exit status %1)</source>
        <translation>El motor de ajedrez se detuvo (estado de salida %1)</translation>
    </message>
    <message>
        <source>The chess engine stopped: it crashed</source>
        <translation>El motor de ajedrez se detuvo: se cerró de forma inesperada</translation>
    </message>
    <message>
        <source>The chess engine answered with a move that is not legal here</source>
        <translation>El motor de ajedrez respondió con una jugada que no es legal aquí</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>No se pegó nada: %1</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Guardar la partida</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Abrir una partida</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <translation>La partida no se guardó en %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a folder, not a file</source>
        <translation>No se pudo abrir %1: es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a named pipe, not a file</source>
        <translation>No se pudo abrir %1: es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a device, not a file</source>
        <translation>No se pudo abrir %1: es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is not a regular file</source>
        <translation>No se pudo abrir %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is far too large for one game</source>
        <translation>No se pudo abrir %1: es demasiado grande para una partida</translation>
    </message>
    <message>
        <source>%1 holds no game that can be played: %2</source>
        <translation>%1 no contiene ninguna partida jugable: %2</translation>
    </message>
    <message>
        <source>the engine&apos;s best move here, with its evaluation</source>
        <translation>la mejor jugada del motor aquí, con su valoración</translation>
    </message>
    <message>
        <source> (hint: %1)</source>
        <translation> (pista: %1)</translation>
    </message>
    <message>
        <source>White mates in %1</source>
        <translation>Las blancas dan mate en %1</translation>
    </message>
    <message>
        <source>Black mates in %1</source>
        <translation>Las negras dan mate en %1</translation>
    </message>
    <message>
        <source> (hint: %1, %2)</source>
        <translation> (pista: %1, %2)</translation>
    </message>
    <message>
        <source>Chess</source>
        <translation>Ajedrez</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>let go of the piece you picked up</source>
        <translation>soltar la pieza que has cogido</translation>
    </message>
    <message>
        <source>No draw can be claimed: the game is over</source>
        <translation>No se pueden reclamar tablas: la partida ha terminado</translation>
    </message>
    <message>
        <source>No draw needs claiming: neither side has the material left to mate</source>
        <translation>No hace falta reclamar tablas: a ningún bando le queda material para dar mate</translation>
    </message>
    <message>
        <source> (press End to play on)</source>
        <translation> (pulsa Fin para seguir jugando)</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>type a move (Nf3, exd5, O-O, e8=N, g1f3) and play it; Escape clears it</source>
        <translation>escribir una jugada (Nf3, exd5, O-O, e8=N, g1f3) y jugarla; Esc la borra</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Jugada no realizada: %1</translation>
    </message>
    <message>
        <source>the game was drawn by a claim; take back a move to play on</source>
        <translation>la partida terminó en tablas reclamadas; deshaz una jugada para seguir</translation>
    </message>
    <message>
        <source>an earlier position is shown; close the box with Escape, then End shows the game</source>
        <translation>se muestra una posición anterior; cierra el cuadro con Esc y Fin mostrará la partida</translation>
    </message>
    <message>
        <source>the computer is to move; wait for its move</source>
        <translation>le toca al ordenador; espera su jugada</translation>
    </message>
    <message>
        <source>the game is over: %1</source>
        <translation>la partida ha terminado: %1</translation>
    </message>
    <message>
        <source>The game as it stands. %1</source>
        <translation>La partida actual. %1</translation>
    </message>
    <message>
        <source>The start of the game. %1</source>
        <translation>El comienzo de la partida. %1</translation>
    </message>
    <message>
        <source>Viewing move %1, %2</source>
        <translation>Viendo la jugada %1, %2</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Nueva partida. %1</translation>
    </message>
    <message>
        <source>Game set up. %1</source>
        <translation>Partida preparada. %1</translation>
    </message>
    <message>
        <source>Taken back: %1. %2</source>
        <translation>Deshecho: %1. %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Hint: %1, %2</source>
        <translation>Pista: %1, %2</translation>
    </message>
    <message>
        <source>Board and buttons</source>
        <translation>Tablero y botones</translation>
    </message>
    <message>
        <source>Game record</source>
        <translation>Registro de la partida</translation>
    </message>
</context>
<context>
    <name>chess::ChessMoveBox</name>
    <message>
        <source>Move:</source>
        <translation>Jugada:</translation>
    </message>
    <message>
        <source>Nf3 or g1f3</source>
        <translation>Nf3 o g1f3</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Type a move, such as Nf3, exd5, O-O, e8=N or g1f3. Return plays it, Escape clears it, and Escape again closes the box.</source>
        <translation>Escribe una jugada, como Nf3, exd5, O-O, e8=N o g1f3. Intro la juega, Esc la borra y Esc otra vez cierra el cuadro.</translation>
    </message>
</context>
<context>
    <name>chess::FaultText</name>
    <message>
        <source>No such file or directory</source>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>operación no permitida</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>cuota de disco superada</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>error de entrada/salida</translation>
    </message>
</context>
<context>
    <name>chess::GameStatus</name>
    <message>
        <source>Checkmate! White Wins</source>
        <translation>¡Jaque mate! Ganan las blancas</translation>
    </message>
    <message>
        <source>Checkmate! Black Wins</source>
        <translation>¡Jaque mate! Ganan las negras</translation>
    </message>
    <message>
        <source>Stalemate! Game is Drawn</source>
        <translation>¡Ahogado! Tablas</translation>
    </message>
    <message>
        <source>Draw by Insufficient Material</source>
        <translation>Tablas por material insuficiente</translation>
    </message>
    <message>
        <source>White is in Check</source>
        <translation>Las blancas están en jaque</translation>
    </message>
    <message>
        <source>Black is in Check</source>
        <translation>Las negras están en jaque</translation>
    </message>
    <message>
        <source>White to Move</source>
        <translation>Juegan las blancas</translation>
    </message>
    <message>
        <source>Black to Move</source>
        <translation>Juegan las negras</translation>
    </message>
</context>
<context>
    <name>chess::ReadError</name>
    <message>
        <source>the text is empty</source>
        <translation>el texto está vacío</translation>
    </message>
    <message>
        <source>the text is neither a FEN position nor a PGN game</source>
        <translation>el texto no es ni una posición FEN ni una partida PGN</translation>
    </message>
    <message>
        <source>FEN has %1 fields; expected 6 (placement, side, castling, en passant, half-moves, move number) or the first 4</source>
        <translation>la FEN tiene %1 campos; se esperan 6 (colocación, bando que mueve, enroques, al paso, medias jugadas, número de jugada) o los 4 primeros</translation>
    </message>
    <message>
        <source>FEN rank %1 has %2 squares; expected 8</source>
        <translation>la fila %1 de la FEN tiene %2 casillas; se esperan 8</translation>
    </message>
    <message>
        <source>FEN rank %1 has more than 8 squares</source>
        <translation>la fila %1 de la FEN tiene más de 8 casillas</translation>
    </message>
    <message>
        <source>FEN placement has more than 8 ranks</source>
        <translation>la colocación de la FEN tiene más de 8 filas</translation>
    </message>
    <message>
        <source>FEN placement has %1 ranks; expected 8</source>
        <translation>la colocación de la FEN tiene %1 filas; se esperan 8</translation>
    </message>
    <message>
        <source>FEN rank %1 has a pawn, which can never stand on the first or last rank</source>
        <translation>la fila %1 de la FEN tiene un peón, que nunca puede estar en la primera ni en la última fila</translation>
    </message>
    <message>
        <source>FEN rank %1 has the character &apos;%2&apos;, which is neither a piece letter nor 1-8</source>
        <translation>la fila %1 de la FEN tiene el carácter «%2», que no es ni una letra de pieza ni 1-8</translation>
    </message>
    <message>
        <source>FEN gives White more than 16 pieces</source>
        <translation>la FEN da más de 16 piezas a las blancas</translation>
    </message>
    <message>
        <source>FEN gives Black more than 16 pieces</source>
        <translation>la FEN da más de 16 piezas a las negras</translation>
    </message>
    <message>
        <source>FEN gives White %1 kings; expected exactly one</source>
        <translation>la FEN da %1 reyes a las blancas; se espera exactamente uno</translation>
    </message>
    <message>
        <source>FEN gives Black %1 kings; expected exactly one</source>
        <translation>la FEN da %1 reyes a las negras; se espera exactamente uno</translation>
    </message>
    <message>
        <source>FEN side to move is &quot;%1&quot;; expected w or b</source>
        <translation>el bando que mueve en la FEN es «%1»; se espera w o b</translation>
    </message>
    <message>
        <source>FEN castling rights &quot;%1&quot; are not a selection of KQkq or -</source>
        <translation>los derechos de enroque «%1» de la FEN no son una selección de KQkq o -</translation>
    </message>
    <message>
        <source>FEN castling right %1 needs the White king on %2 and a rook on %3</source>
        <translation>el derecho de enroque %1 de la FEN necesita el rey blanco en %2 y una torre en %3</translation>
    </message>
    <message>
        <source>FEN castling right %1 needs the Black king on %2 and a rook on %3</source>
        <translation>el derecho de enroque %1 de la FEN necesita el rey negro en %2 y una torre en %3</translation>
    </message>
    <message>
        <source>FEN en passant field &quot;%1&quot; is not a square or -</source>
        <translation>el campo al paso «%1» de la FEN no es ni una casilla ni -</translation>
    </message>
    <message>
        <source>FEN en passant square %1 has no White pawn that could just have moved two squares past it</source>
        <translation>junto a la casilla al paso %1 de la FEN no hay ningún peón blanco que acabe de pasarla avanzando dos casillas</translation>
    </message>
    <message>
        <source>FEN en passant square %1 has no Black pawn that could just have moved two squares past it</source>
        <translation>junto a la casilla al paso %1 de la FEN no hay ningún peón negro que acabe de pasarla avanzando dos casillas</translation>
    </message>
    <message>
        <source>FEN half-move clock &quot;%1&quot; is not a number from 0 to %2</source>
        <translation>el contador de medias jugadas «%1» de la FEN no es un número de 0 a %2</translation>
    </message>
    <message>
        <source>FEN move number &quot;%1&quot; is not a number from 1 to %2</source>
        <translation>el número de jugada «%1» de la FEN no es un número de 1 a %2</translation>
    </message>
    <message>
        <source>FEN position has White in check with Black to move</source>
        <translation>en la posición FEN las blancas están en jaque y mueven las negras</translation>
    </message>
    <message>
        <source>FEN position has Black in check with White to move</source>
        <translation>en la posición FEN las negras están en jaque y mueven las blancas</translation>
    </message>
    <message>
        <source>empty move text</source>
        <translation>texto de jugada vacío</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a legal move here</source>
        <translation>«%1» no es una jugada legal aquí</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is ambiguous here</source>
        <translation>«%1» es ambigua aquí</translation>
    </message>
    <message>
        <source>castling &quot;%1&quot; is not legal here</source>
        <translation>el enroque «%1» no es legal aquí</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as a move in algebraic notation</source>
        <translation>no se puede leer «%1» como jugada en notación algebraica</translation>
    </message>
    <message>
        <source>no PGN game in the text</source>
        <translation>no hay ninguna partida PGN en el texto</translation>
    </message>
    <message>
        <source>a %1 stands where a move belongs</source>
        <translation>hay un carácter %1 donde debería ir una jugada</translation>
    </message>
    <message>
        <source>a comment opened with { is never closed: %1</source>
        <translation>un comentario abierto con { nunca se cierra: %1</translation>
    </message>
    <message>
        <source>a variation opened with ( is never closed: %1</source>
        <translation>una variante abierta con ( nunca se cierra: %1</translation>
    </message>
    <message>
        <source>a tag is not of the form [Name &quot;value&quot;]: %1</source>
        <translation>una etiqueta no tiene la forma [Nombre &quot;valor&quot;]: %1</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as an annotation; expected $ and a number</source>
        <translation>no se puede leer «%1» como anotación; se espera $ y un número</translation>
    </message>
    <message>
        <source>the FEN tag is not a position: %1</source>
        <translation>la etiqueta FEN no es una posición: %1</translation>
    </message>
    <message>
        <source>move %1 for White: %2</source>
        <translation>jugada %1 de las blancas: %2</translation>
    </message>
    <message>
        <source>move %1 for Black: %2</source>
        <translation>jugada %1 de las negras: %2</translation>
    </message>
</context>
<context>
    <name>chess::SpokenText</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>%1, white pawn</source>
        <translation>%1, peón blanco</translation>
    </message>
    <message>
        <source>%1, black pawn</source>
        <translation>%1, peón negro</translation>
    </message>
    <message>
        <source>%1, white knight</source>
        <translation>%1, caballo blanco</translation>
    </message>
    <message>
        <source>%1, black knight</source>
        <translation>%1, caballo negro</translation>
    </message>
    <message>
        <source>%1, white bishop</source>
        <translation>%1, alfil blanco</translation>
    </message>
    <message>
        <source>%1, black bishop</source>
        <translation>%1, alfil negro</translation>
    </message>
    <message>
        <source>%1, white rook</source>
        <translation>%1, torre blanca</translation>
    </message>
    <message>
        <source>%1, black rook</source>
        <translation>%1, torre negra</translation>
    </message>
    <message>
        <source>%1, white queen</source>
        <translation>%1, dama blanca</translation>
    </message>
    <message>
        <source>%1, black queen</source>
        <translation>%1, dama negra</translation>
    </message>
    <message>
        <source>%1, white king</source>
        <translation>%1, rey blanco</translation>
    </message>
    <message>
        <source>%1, black king</source>
        <translation>%1, rey negro</translation>
    </message>
    <message>
        <source>White: %1; Black: %2</source>
        <translation>Blancas: %1; Negras: %2</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>peón</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>alfil</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>pawn</source>
        <comment>the piece taken</comment>
        <translation>peón</translation>
    </message>
    <message>
        <source>knight</source>
        <comment>the piece taken</comment>
        <translation>caballo</translation>
    </message>
    <message>
        <source>bishop</source>
        <comment>the piece taken</comment>
        <translation>alfil</translation>
    </message>
    <message>
        <source>rook</source>
        <comment>the piece taken</comment>
        <translation>torre</translation>
    </message>
    <message>
        <source>queen</source>
        <comment>the piece taken</comment>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <comment>the piece taken</comment>
        <translation>rey</translation>
    </message>
    <message>
        <source>%1, becomes a knight</source>
        <translation>%1, se convierte en caballo</translation>
    </message>
    <message>
        <source>%1, becomes a bishop</source>
        <translation>%1, se convierte en alfil</translation>
    </message>
    <message>
        <source>%1, becomes a rook</source>
        <translation>%1, se convierte en torre</translation>
    </message>
    <message>
        <source>%1, becomes a queen</source>
        <translation>%1, se convierte en dama</translation>
    </message>
    <message>
        <source>castles king side</source>
        <translation>enroque corto</translation>
    </message>
    <message>
        <source>castles queen side</source>
        <translation>enroque largo</translation>
    </message>
    <message>
        <source>%1 %2 takes %3 %4</source>
        <translation>%1 %2 captura %3 en %4</translation>
    </message>
    <message>
        <source>pawn %1 takes %2 en passant</source>
        <translation>peón %1 captura en %2 al paso</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 a %3</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>Blancas: %1</translation>
    </message>
    <message>
        <source>Black: %1</source>
        <translation>Negras: %1</translation>
    </message>
</context>
<context>
    <name>common::Announcer</name>
    <message>
        <source>The game is over.</source>
        <translation>La partida ha terminado.</translation>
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
    <message>
        <source>Two people take turns at this computer</source>
        <translation>Dos personas juegan por turnos en este ordenador</translation>
    </message>
    <message>
        <source>Play against the computer at this level</source>
        <translation>Jugar contra el ordenador en este nivel</translation>
    </message>
</context>
<context>
    <name>common::GameKeys</name>
    <message>
        <source>F1, Escape or a click closes this list</source>
        <translation>F1, Esc o un clic cierra esta lista</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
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
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>resume the game left unfinished</source>
        <translation>reanudar la partida que quedó sin terminar</translation>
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
        <translation>Partida reanudada. %1</translation>
    </message>
</context>
<context>
    <name>common::HighScoresDialog</name>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Las 10 mejores puntuaciones</translation>
    </message>
    <message>
        <source>Score	 -- 	Moves	 -- 	Date	 -- 	Time</source>
        <translation>Puntos	 -- 	Jugadas	 -- 	Fecha	 -- 	Hora</translation>
    </message>
    <message>
        <source>Score	 -- 	Date	 -- 	Time</source>
        <translation>Puntos	 -- 	Fecha	 -- 	Hora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a record&apos;s date is said, in Qt&apos;s date format: d the day, MMMM the month&apos;s name, yyyy the year</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A record&apos;s date and time of day, as said</extracomment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 moves, %4</source>
        <translation>%1: %2 puntos, %3 movimientos, %4</translation>
    </message>
    <message>
        <source>%1: %2 points, %3</source>
        <translation>%1: %2 puntos, %3</translation>
    </message>
</context>
<context>
    <name>common::KeptGame</name>
    <message>
        <source>No game kept</source>
        <translation>No hay partida guardada</translation>
    </message>
    <message>
        <source>Not resumed: not a file</source>
        <translation>No reanudada: no es un archivo</translation>
    </message>
    <message>
        <source>Not resumed: file too large</source>
        <translation>No reanudada: archivo enorme</translation>
    </message>
    <message>
        <source>Not resumed: file unreadable</source>
        <translation>No reanudada: archivo ilegible</translation>
    </message>
    <message>
        <source>Not resumed: other version</source>
        <translation>No reanudada: otra versión</translation>
    </message>
    <message>
        <source>Not resumed: file damaged</source>
        <translation>No reanudada: archivo dañado</translation>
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
    <message>
        <source>Back to the start menu; the game in progress is given up</source>
        <translation>Volver al menú de inicio; se abandona la partida en curso</translation>
    </message>
    <message>
        <source>Start playing at the chosen level</source>
        <translation>Empezar a jugar en el nivel elegido</translation>
    </message>
    <message>
        <source>Choose who plays the other side: a second person or the computer at a level</source>
        <translation>Elegir quién juega el otro lado: una segunda persona o el ordenador en un nivel</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Cerrar el juego</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Menú de inicio</translation>
    </message>
</context>
</TS>
