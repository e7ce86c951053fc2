<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Doublix</name>
    <message>
        <source>← Left</source>
        <translation>← Gauche</translation>
    </message>
    <message>
        <source>→ Right</source>
        <translation>→ Droite</translation>
    </message>
    <message>
        <source>↑ Up</source>
        <translation>↑ Haut</translation>
    </message>
    <message>
        <source>↓ Down</source>
        <translation>↓ Bas</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>AI Solver</source>
        <translation>Solveur IA</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée !</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Coups : %1</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Doublix keys</source>
        <translation>Touches de Doublix</translation>
    </message>
    <message>
        <source>Arrows  W A S D</source>
        <translation>Flèches  W A S D</translation>
    </message>
    <message>
        <source>slide the tiles</source>
        <translation>faire glisser les tuiles</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>let the AI Solver play the game to its end</source>
        <translation>laisser le Solveur IA finir la partie</translation>
    </message>
    <message>
        <source>show the best direction to slide</source>
        <translation>montrer la meilleure direction</translation>
    </message>
    <message>
        <source>new game (Restart / Play Again)</source>
        <translation>nouvelle partie (Recommencer / Rejouer)</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
</context>
<context>
    <name>Gridmark</name>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Gridmark keys</source>
        <translation>Touches de Gridmark</translation>
    </message>
    <message>
        <source>1 to 9</source>
        <translation>1 à 9</translation>
    </message>
    <message>
        <source>place a mark in the cell where the number pad has it</source>
        <translation>poser une marque dans la case placée comme sur le pavé numérique</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>move the outline over the grid</source>
        <translation>déplacer le cadre sur la grille</translation>
    </message>
    <message>
        <source>Return Space</source>
        <translation>Entrée Espace</translation>
    </message>
    <message>
        <source>place a mark in the outlined cell</source>
        <translation>poser une marque dans la case encadrée</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>take back your last move</source>
        <translation>annuler votre dernier coup</translation>
    </message>
    <message>
        <source>outline the best cell</source>
        <translation>encadrer la meilleure case</translation>
    </message>
    <message>
        <source>new game (Restart / Play Again)</source>
        <translation>nouvelle partie (Recommencer / Rejouer)</translation>
    </message>
    <message>
        <source>X Wins!</source>
        <translation>X gagne !</translation>
    </message>
    <message>
        <source>O Wins!</source>
        <translation>O gagne !</translation>
    </message>
    <message>
        <source>It's a Draw!</source>
        <translation>Match nul !</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
</context>
<context>
    <name>Nudgeboard</name>
    <message>
        <source>Reset</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Nudgeboard keys</source>
        <translation>Touches de Nudgeboard</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>slide the tile beside the gap into it</source>
        <translation>glisser dans la case vide le carreau voisin</translation>
    </message>
    <message>
        <source>mark the first tile to move in a shortest solution</source>
        <translation>marquer le premier carreau d’une solution la plus courte</translation>
    </message>
    <message>
        <source>show par: the fewest moves that solve this position</source>
        <translation>afficher le par : le moins de coups qui résolvent cette position</translation>
    </message>
    <message>
        <source>new game (Reset)</source>
        <translation>nouvelle partie (Mélanger)</translation>
    </message>
    <message>
        <source>CONGRATULATIONS 

 You solved the puzzle in %1 seconds 
 using %2 moves! 

 Click anywhere to play again.</source>
        <translation>FÉLICITATIONS 

 Vous avez résolu le taquin en %1 secondes 
 et %2 coups ! 

 Cliquez n’importe où pour rejouer.</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Coups : %1</translation>
    </message>
    <message>
        <source>Time: %1.%2 seconds</source>
        <translation>Temps : %1,%2 s</translation>
    </message>
    <message>
        <source>Order the cells chronologically to win!</source>
        <translation>Remettez les carreaux dans l’ordre pour gagner !</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par : %1</translation>
    </message>
</context>
<context>
    <name>Plopline</name>
    <message>
        <source>Red Player Wins!</source>
        <translation>Rouge gagne !</translation>
    </message>
    <message>
        <source>Yellow Player Wins!</source>
        <translation>Jaune gagne !</translation>
    </message>
    <message>
        <source>It's a Draw!</source>
        <translation>Match nul !</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Plopline keys</source>
        <translation>Touches de Plopline</translation>
    </message>
    <message>
        <source>Left Right</source>
        <translation>Gauche Droite</translation>
    </message>
    <message>
        <source>move the disc above the grid</source>
        <translation>déplacer le jeton au-dessus de la grille</translation>
    </message>
    <message>
        <source>Down Return Space</source>
        <translation>Bas Entrée Espace</translation>
    </message>
    <message>
        <source>drop it</source>
        <translation>lâcher le jeton</translation>
    </message>
    <message>
        <source>1 to 7</source>
        <translation>1 à 7</translation>
    </message>
    <message>
        <source>drop into that column</source>
        <translation>lâcher dans cette colonne</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>take back your last move</source>
        <translation>annuler votre dernier coup</translation>
    </message>
    <message>
        <source>outline the column the Master level would play</source>
        <translation>entourer la colonne que jouerait le niveau Maître</translation>
    </message>
    <message>
        <source>new game (Restart)</source>
        <translation>nouvelle partie (Recommencer)</translation>
    </message>
</context>
<context>
    <name>SnakeGame</name>
    <message>
        <source>Snake Game</source>
        <translation>Jeu du serpent</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Paused — press P to continue</source>
        <translation>Pause — touche P pour reprendre</translation>
    </message>
    <message>
        <source>Snake keys</source>
        <translation>Touches de Snake</translation>
    </message>
    <message>
        <source>Arrows  W A S D</source>
        <translation>Flèches  W A S D</translation>
    </message>
    <message>
        <source>turn the snake</source>
        <translation>diriger le serpent</translation>
    </message>
    <message>
        <source>P  Escape</source>
        <translation>P  Échap</translation>
    </message>
    <message>
        <source>pause, and go on again</source>
        <translation>pause, puis reprise</translation>
    </message>
    <message>
        <source>play again, once the game is over</source>
        <translation>rejouer, une fois la partie finie</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>chess::ChessControlPanel</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Flip Board</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Annuler le coup</translation>
    </message>
</context>
<context>
    <name>chess::ChessGameInfo</name>
    <message>
        <source>White to Move</source>
        <translation>Aux blancs de jouer</translation>
    </message>
    <message>
        <source>Move History:</source>
        <translation>Coups joués :</translation>
    </message>
    <message>
        <source>Checkmate! White Wins</source>
        <translation>Échec et mat ! Les blancs gagnent</translation>
    </message>
    <message>
        <source>Checkmate! Black Wins</source>
        <translation>Échec et mat ! Les noirs gagnent</translation>
    </message>
    <message>
        <source>Stalemate! Game is Drawn</source>
        <translation>Pat ! Partie nulle</translation>
    </message>
    <message>
        <source>Draw by Insufficient Material</source>
        <translation>Nulle : matériel insuffisant</translation>
    </message>
    <message>
        <source>White is in Check</source>
        <translation>Les blancs sont en échec</translation>
    </message>
    <message>
        <source>Black is in Check</source>
        <translation>Les noirs sont en échec</translation>
    </message>
    <message>
        <source>Black to Move</source>
        <translation>Aux noirs de jouer</translation>
    </message>
    <message>
        <source>Draw by Repetition</source>
        <translation>Nulle par répétition</translation>
    </message>
    <message>
        <source>Draw by Fifty-Move Rule</source>
        <translation>Nulle : règle des 50 coups</translation>
    </message>
</context>
<context>
    <name>chess::ChessMainWindow</name>
    <message>
        <source>PGN games (*.pgn);;All files (*)</source>
        <translation>Parties PGN (*.pgn);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Chess keys</source>
        <translation>Touches des échecs</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>take back a move (against the computer, your last move)</source>
        <translation>reprendre un coup (contre l’ordinateur, votre dernier)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>turn the board round</source>
        <translation>retourner l’échiquier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>copy the game as PGN</source>
        <translation>copier la partie en PGN</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Maj+C</translation>
    </message>
    <message>
        <source>copy the position as FEN</source>
        <translation>copier la position en FEN</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>paste a game (PGN) or a position (FEN)</source>
        <translation>coller une partie (PGN) ou une position (FEN)</translation>
    </message>
    <message>
        <source>Ctrl+S  Ctrl+O</source>
        <translation>Ctrl+S  Ctrl+O</translation>
    </message>
    <message>
        <source>save the game to a PGN file, open one</source>
        <translation>enregistrer la partie dans un fichier PGN, en ouvrir un</translation>
    </message>
    <message>
        <source>Q  R  B  N</source>
        <translation>Q  R  B  N</translation>
    </message>
    <message>
        <source>the piece your next promotion becomes; again: the queen</source>
        <translation>la pièce de votre prochaine promotion ; encore : la dame</translation>
    </message>
    <message>
        <source>Left  Right</source>
        <translation>Gauche  Droite</translation>
    </message>
    <message>
        <source>step back and forth through the game</source>
        <translation>parcourir la partie coup par coup</translation>
    </message>
    <message>
        <source>Home  End</source>
        <translation>Début  Fin</translation>
    </message>
    <message>
        <source>the start of the game; back to the game</source>
        <translation>début de la partie ; retour à la partie</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>claim a draw by repetition or by the fifty-move rule</source>
        <translation>réclamer la nulle par répétition ou par la règle des 50 coups</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>the computer plays the side to move; again: it stops</source>
        <translation>l’ordinateur joue le camp au trait ; encore : il s’arrête</translation>
    </message>
    <message>
        <source>Ctrl+1 to Ctrl+5</source>
        <translation>Ctrl+1 à Ctrl+5</translation>
    </message>
    <message>
        <source>the computer's strength, weakest to full</source>
        <translation>force de l’ordinateur, de la plus faible à la plus forte</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>No draw can be claimed: the position has not come three times, and fifty moves have not passed without a capture or a pawn move</source>
        <translation>Aucune nulle ne peut être réclamée : la position ne s’est pas produite trois fois, et cinquante coups ne sont pas passés sans prise ni coup de pion</translation>
    </message>
    <message>
        <source> (promote to rook)</source>
        <translation> (promotion en tour)</translation>
    </message>
    <message>
        <source> (promote to bishop)</source>
        <translation> (promotion en fou)</translation>
    </message>
    <message>
        <source> (promote to knight)</source>
        <translation> (promotion en cavalier)</translation>
    </message>
    <message>
        <source> (promote to queen)</source>
        <translation> (promotion en dame)</translation>
    </message>
    <message>
        <source> (computer thinking…)</source>
        <translation> (l’ordinateur réfléchit…)</translation>
    </message>
    <message>
        <source> (viewing move %1)</source>
        <translation> (coup %1 affiché)</translation>
    </message>
    <message>
        <source>No chess engine found: install the stockfish package</source>
        <translation>Aucun moteur d’échecs trouvé : installez le paquet stockfish</translation>
    </message>
    <message>
        <source>The chess engine stopped (exit status %1)</source>
        <translation>Le moteur d’échecs s’est arrêté (code de sortie %1)</translation>
    </message>
    <message>
        <source>The chess engine stopped: it crashed</source>
        <translation>Le moteur d’échecs s’est arrêté : il a planté</translation>
    </message>
    <message>
        <source>The chess engine answered with a move that is not legal here</source>
        <translation>Le moteur d’échecs a répondu par un coup qui n’est pas légal ici</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>Rien n’a été collé : %1</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open a game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>The game was not saved to %1: %2</source>
        <translation>La partie n’a pas été enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 n’a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a folder, not a file</source>
        <translation>%1 n’a pas pu être ouvert : c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a named pipe, not a file</source>
        <translation>%1 n’a pas pu être ouvert : c’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is a device, not a file</source>
        <translation>%1 n’a pas pu être ouvert : c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is not a regular file</source>
        <translation>%1 n’a pas pu être ouvert : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 could not be opened: it is far too large for one game</source>
        <translation>%1 n’a pas pu être ouvert : le fichier est bien trop grand pour une partie</translation>
    </message>
    <message>
        <source>%1 holds no game that can be played: %2</source>
        <translation>%1 ne contient aucune partie jouable : %2</translation>
    </message>
    <message>
        <source>the engine's best move here, with its evaluation</source>
        <translation>le meilleur coup du moteur ici, avec son évaluation</translation>
    </message>
    <message>
        <source> (hint: %1)</source>
        <translation> (conseil : %1)</translation>
    </message>
    <message>
        <source>White mates in %1</source>
        <translation>Les blancs matent en %1</translation>
    </message>
    <message>
        <source>Black mates in %1</source>
        <translation>Les noirs matent en %1</translation>
    </message>
    <message>
        <source> (hint: %1, %2)</source>
        <translation> (conseil : %1, %2)</translation>
    </message>
</context>
<context>
    <name>common::DifficultyDialog</name>
    <message>
        <source>Local</source>
        <extracomment>A difficulty level: two people play at one screen</extracomment>
        <translation>À deux</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A difficulty level</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Master</source>
        <extracomment>A difficulty level, the strongest</extracomment>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Difficulty Menu</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Choose a Difficulty</source>
        <translation>Choisissez la difficulté</translation>
    </message>
</context>
<context>
    <name>common::GameKeys</name>
    <message>
        <source>F1, Escape or a click closes this list</source>
        <translation>F1, Échap ou un clic ferme cette liste</translation>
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
        <translation>quitter</translation>
    </message>
    <message>
        <source>show or hide this list</source>
        <translation>afficher ou masquer cette liste</translation>
    </message>
</context>
<context>
    <name>common::HighScoresDialog</name>
    <message>
        <source>High Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Top 10 Scores</source>
        <translation>Les 10 meilleurs scores</translation>
    </message>
    <message>
        <source>Score	 -- 	Moves	 -- 	Date	 -- 	Time</source>
        <translation>Score	 -- 	Coups	 -- 	Date	 -- 	Heure</translation>
    </message>
    <message>
        <source>Score	 -- 	Date	 -- 	Time</source>
        <translation>Score	 -- 	Date	 -- 	Heure</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>common::StartMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Select Difficulty</source>
        <translation>Choisir la difficulté</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
