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
        <source>let the AI Solver play the game to its end</source>
        <translation>dejar que la IA termine la partida</translation>
    </message>
    <message>
        <source>show the best direction to slide</source>
        <translation>mostrar la mejor dirección</translation>
    </message>
    <message>
        <source>new game (Restart / Play Again)</source>
        <translation>partida nueva (Reiniciar / Jugar otra vez)</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Otra partida</translation>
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
        <source>new game (Restart / Play Again)</source>
        <translation>partida nueva (Reiniciar / Jugar otra vez)</translation>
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
        <source>new game (Reset)</source>
        <translation>partida nueva (Mezclar)</translation>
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
        <source>new game (Restart)</source>
        <translation>partida nueva (Reiniciar)</translation>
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
        <source>pause, and go on again</source>
        <translation>pausa, y seguir</translation>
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
</context>
<context>
    <name>chess::ChessGameInfo</name>
    <message>
        <source>White to Move</source>
        <translation>Juegan las blancas</translation>
    </message>
    <message>
        <source>Move History:</source>
        <translation>Jugadas:</translation>
    </message>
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
        <source>Black to Move</source>
        <translation>Juegan las negras</translation>
    </message>
    <message>
        <source>Draw by Repetition</source>
        <translation>Tablas por repetición</translation>
    </message>
    <message>
        <source>Draw by Fifty-Move Rule</source>
        <translation>Tablas: regla de 50 jugadas</translation>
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
        <source>the computer's strength, weakest to full</source>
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
        <source>the engine's best move here, with its evaluation</source>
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
