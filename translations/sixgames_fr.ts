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
        <source>show the best direction to slide</source>
        <translation>montrer la meilleure direction</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>let the %1 play the game to its end</source>
        <translation>laisser le %1 finir la partie</translation>
    </message>
    <message>
        <source>new game (%1 / %2)</source>
        <translation>nouvelle partie (%1 / %2)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Hint: slide left</source>
        <translation>Conseil : glisser vers la gauche</translation>
    </message>
    <message>
        <source>Hint: slide right</source>
        <translation>Conseil : glisser vers la droite</translation>
    </message>
    <message>
        <source>Hint: slide up</source>
        <translation>Conseil : glisser vers le haut</translation>
    </message>
    <message>
        <source>Hint: slide down</source>
        <translation>Conseil : glisser vers le bas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>row %1, column %2, empty</source>
        <translation>ligne %1, colonne %2, vide</translation>
    </message>
    <message>
        <source>row %1, column %2, %3</source>
        <translation>ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>Rows: %1. Score %2, moves %3.</source>
        <translation>Lignes : %1. Score %2, coups %3.</translation>
    </message>
    <message>
        <source>%1: nothing moves</source>
        <translation>%1 : rien ne bouge</translation>
    </message>
    <message>
        <source>%1: score %2</source>
        <translation>%1 : score %2</translation>
    </message>
    <message>
        <source>, merged for %1</source>
        <translation>, fusion : +%1</translation>
    </message>
    <message>
        <source>, new %1 at row %2, column %3</source>
        <translation>, nouvelle tuile %1 en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1 Score %2</source>
        <translation>%1 Score : %2</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Nouvelle partie. %1</translation>
    </message>
    <message>
        <source>Start a new game on a new board</source>
        <translation>Commencer une nouvelle partie sur une nouvelle grille</translation>
    </message>
    <message>
        <source>Show the best scores kept on this computer</source>
        <translation>Afficher les meilleurs scores gardés sur cet ordinateur</translation>
    </message>
    <message>
        <source>Let the computer play this game out</source>
        <translation>Laisser l&apos;ordinateur finir cette partie</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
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
        <source>X Wins!</source>
        <translation>X gagne !</translation>
    </message>
    <message>
        <source>O Wins!</source>
        <translation>O gagne !</translation>
    </message>
    <message>
        <source>It&apos;s a Draw!</source>
        <translation>Match nul !</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>new game (%1 / %2)</source>
        <translation>nouvelle partie (%1 / %2)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>cell %1, cross</source>
        <translation>case %1, croix</translation>
    </message>
    <message>
        <source>cell %1, nought</source>
        <translation>case %1, rond</translation>
    </message>
    <message>
        <source>cell %1, empty</source>
        <translation>case %1, vide</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune case</translation>
    </message>
    <message>
        <source>X to play.</source>
        <translation>Au tour de X.</translation>
    </message>
    <message>
        <source>O to play.</source>
        <translation>Au tour de O.</translation>
    </message>
    <message>
        <source>X on %1; O on %2. %3</source>
        <translation>X sur %1 ; O sur %2. %3</translation>
    </message>
    <message>
        <source>X in cell %1</source>
        <translation>X en case %1</translation>
    </message>
    <message>
        <source>O in cell %1</source>
        <translation>O en case %1</translation>
    </message>
    <message>
        <source>Mark taken back. %1</source>
        <translation>Coup annulé. %1</translation>
    </message>
    <message>
        <source>Hint: cell %1</source>
        <translation>Conseil : case %1</translation>
    </message>
    <message>
        <source>Start a new game at the same level</source>
        <translation>Commencer une nouvelle partie au même niveau</translation>
    </message>
    <message>
        <source>Cell %1 is taken</source>
        <translation>La case %1 est déjà prise</translation>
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
        <source>The solver&apos;s tables file is missing or damaged: building the tables, which takes a while.</source>
        <translation>Le fichier des tables du solveur est absent ou endommagé : les tables sont en cours de calcul, cela prend un moment.</translation>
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
    <message>
        <source>new game (%1)</source>
        <translation>nouvelle partie (%1)</translation>
    </message>
    <message>
        <source>Par: …</source>
        <translation>Par : …</translation>
    </message>
    <message>
        <source>Hint: …</source>
        <translation>Indice : …</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>empty at row %1, column %2</source>
        <translation>vide en ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>tile %1 at row %2, column %3</source>
        <translation>pièce %1 en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Rows: %1. Moves: %2. %3</source>
        <translation>Lignes : %1. Coups : %2. %3</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Résolu.</translation>
    </message>
    <message>
        <source>Not solved yet.</source>
        <translation>Pas encore résolu.</translation>
    </message>
    <message>
        <source>Solved in %1 moves, %2 seconds!</source>
        <translation>Résolu en %1 coups et %2 secondes !</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>up</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>tile %1 moved %2</source>
        <translation>pièce %1 glissée %2</translation>
    </message>
    <message>
        <source>tiles %1 moved %2</source>
        <translation>pièces %1 glissées %2</translation>
    </message>
    <message>
        <source>Hint: move tile %1</source>
        <translation>Conseil : glisser la pièce %1</translation>
    </message>
    <message>
        <source>Par: %1 moves</source>
        <translation>Par : %1 coups</translation>
    </message>
    <message>
        <source>Deal a new puzzle</source>
        <translation>Mélanger un nouveau taquin</translation>
    </message>
    <message>
        <source>Let the computer solve the puzzle from here, move by move</source>
        <translation>Laisser l&apos;ordinateur résoudre le taquin d&apos;ici, coup par coup</translation>
    </message>
    <message>
        <source>No tile can slide %1</source>
        <translation>Aucune pièce ne peut glisser %1</translation>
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
        <source>It&apos;s a Draw!</source>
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
        <source>new game (Restart)</source>
        <translation>nouvelle partie (Recommencer)</translation>
    </message>
    <message>
        <source>A guess (Master level)</source>
        <translation>Estimation (niveau Maître)</translation>
    </message>
    <message numerus="yes">
        <source>Red wins in %n</source>
        <comment>with best play, in that many of red&apos;s discs</comment>
        <translation>
            <numerusform>Rouge gagne en %n coup</numerusform>
            <numerusform>Rouge gagne en %n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yellow wins in %n</source>
        <comment>with best play, in that many of yellow&apos;s discs</comment>
        <translation>
            <numerusform>Jaune gagne en %n coup</numerusform>
            <numerusform>Jaune gagne en %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>with best play from here</comment>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>outline the best column and say how the game ends</source>
        <translation>encadrer la meilleure colonne et annoncer l&apos;issue</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>pion rouge</translation>
    </message>
    <message>
        <source>yellow disc</source>
        <translation>pion jaune</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <translation>colonne %1, rangée %2, %3</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>colonne %1 : %2</translation>
    </message>
    <message>
        <source>Red to play.</source>
        <translation>Au tour de Rouge.</translation>
    </message>
    <message>
        <source>Yellow to play.</source>
        <translation>Au tour de Jaune.</translation>
    </message>
    <message>
        <source>%1 in column %2, row %3</source>
        <translation>%1 en colonne %2, rangée %3</translation>
    </message>
    <message>
        <source>Move taken back. %1</source>
        <translation>Coup annulé. %1</translation>
    </message>
    <message>
        <source>Hint: column %1. %2</source>
        <translation>Conseil : colonne %1. %2</translation>
    </message>
    <message>
        <source>Start a new game at the same level</source>
        <translation>Commencer une nouvelle partie au même niveau</translation>
    </message>
    <message>
        <source>Column %1 is full</source>
        <translation>La colonne %1 est pleine</translation>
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
        <source>pause and go on again</source>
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
    <message>
        <source>Return  Space</source>
        <translation>Entrée  Espace</translation>
    </message>
    <message>
        <source>%1, once the game is over</source>
        <translation>%1, une fois la partie finie</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>snake&apos;s head, %1</source>
        <translation>tête du serpent, %1</translation>
    </message>
    <message>
        <source>silver apple, %1</source>
        <translation>pomme d’argent, %1</translation>
    </message>
    <message>
        <source>golden apple, %1</source>
        <translation>pomme d’or, %1</translation>
    </message>
    <message>
        <source>poison apple, %1</source>
        <translation>pomme empoisonnée, %1</translation>
    </message>
    <message>
        <source>apple, %1</source>
        <translation>pomme, %1</translation>
    </message>
    <message>
        <source>heading right</source>
        <translation>cap à droite</translation>
    </message>
    <message>
        <source>heading left</source>
        <translation>cap à gauche</translation>
    </message>
    <message>
        <source>heading up</source>
        <translation>cap vers le haut</translation>
    </message>
    <message>
        <source>heading down</source>
        <translation>cap vers le bas</translation>
    </message>
    <message>
        <source>Length %1, %2, score %3.</source>
        <translation>Longueur %1, %2, score %3.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Poison apple eaten: length %1, score %2</source>
        <translation>Pomme empoisonnée mangée : longueur %1, score %2</translation>
    </message>
    <message>
        <source>Silver apple eaten: score %1</source>
        <translation>Pomme d’argent mangée : score %1</translation>
    </message>
    <message>
        <source>Golden apple eaten: score %1</source>
        <translation>Pomme d’or mangée : score %1</translation>
    </message>
    <message>
        <source>Apple eaten: score %1</source>
        <translation>Pomme mangée : score %1</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>Partie terminée : score %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>On reprend</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Nouvelle partie. %1</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Show the best scores kept on this computer</source>
        <translation>Afficher les meilleurs scores gardés sur cet ordinateur</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Fermer le jeu</translation>
    </message>
    <message>
        <source>Snake field</source>
        <translation>Terrain du serpent</translation>
    </message>
    <message>
        <source>The snake cannot turn back</source>
        <translation>Le serpent ne peut pas faire demi-tour</translation>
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
    <message>
        <source>Start a new game from the starting position</source>
        <translation>Commencer une nouvelle partie depuis la position initiale</translation>
    </message>
    <message>
        <source>Take back the last move; against the computer, your last move and its reply</source>
        <translation>Reprendre le dernier coup ; contre l’ordinateur, votre dernier coup et sa réponse</translation>
    </message>
    <message>
        <source>Turn the board round, to see it from the other side</source>
        <translation>Retourner l’échiquier pour le voir de l’autre côté</translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation>Boutons de la partie</translation>
    </message>
</context>
<context>
    <name>chess::ChessGameInfo</name>
    <message>
        <source>Move History:</source>
        <translation>Coups joués :</translation>
    </message>
    <message>
        <source>Draw by Repetition</source>
        <translation>Nulle par répétition</translation>
    </message>
    <message>
        <source>Draw by Fifty-Move Rule</source>
        <translation>Nulle : règle des 50 coups</translation>
    </message>
    <message>
        <source>Computer plays White</source>
        <translation>L’ordinateur joue les blancs</translation>
    </message>
    <message>
        <source>Computer plays Black</source>
        <translation>L’ordinateur joue les noirs</translation>
    </message>
    <message>
        <source>(strength %1 of %2)</source>
        <translation>(niveau %1 sur %2)</translation>
    </message>
    <message>
        <source>Move History</source>
        <translation>Coups joués</translation>
    </message>
    <message>
        <source>Scroll the move history</source>
        <translation>Faire défiler l’historique des coups</translation>
    </message>
    <message>
        <source>Status and moves</source>
        <translation>État et coups</translation>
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
        <source>the computer&apos;s strength, weakest to full</source>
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
        <source>the engine&apos;s best move here, with its evaluation</source>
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
    <message>
        <source>Chess</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>let go of the piece you picked up</source>
        <translation>lâcher la pièce prise en main</translation>
    </message>
    <message>
        <source>No draw can be claimed: the game is over</source>
        <translation>Aucune nulle ne peut être réclamée : la partie est terminée</translation>
    </message>
    <message>
        <source>No draw needs claiming: neither side has the material left to mate</source>
        <translation>Inutile de réclamer la nulle : aucun camp n’a assez de matériel pour mater</translation>
    </message>
    <message>
        <source> (press End to play on)</source>
        <translation> (appuyez sur Fin pour reprendre)</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>type a move (Nf3, exd5, O-O, e8=N, g1f3) and play it; Escape clears it</source>
        <translation>taper un coup (Nf3, exd5, O-O, e8=N, g1f3) et le jouer ; Échap l’efface</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Coup refusé : %1</translation>
    </message>
    <message>
        <source>the game was drawn by a claim; take back a move to play on</source>
        <translation>la partie est nulle sur réclamation ; reprenez un coup pour continuer</translation>
    </message>
    <message>
        <source>an earlier position is shown; close the box with Escape, then End shows the game</source>
        <translation>une position antérieure est affichée ; fermez la case avec Échap, puis Fin montre la partie</translation>
    </message>
    <message>
        <source>the computer is to move; wait for its move</source>
        <translation>c’est à l’ordinateur de jouer ; attendez son coup</translation>
    </message>
    <message>
        <source>the game is over: %1</source>
        <translation>la partie est terminée : %1</translation>
    </message>
    <message>
        <source>The game as it stands. %1</source>
        <translation>La partie en cours. %1</translation>
    </message>
    <message>
        <source>The start of the game. %1</source>
        <translation>Le début de la partie. %1</translation>
    </message>
    <message>
        <source>Viewing move %1, %2</source>
        <translation>Coup %1 affiché, %2</translation>
    </message>
    <message>
        <source>New game. %1</source>
        <translation>Nouvelle partie. %1</translation>
    </message>
    <message>
        <source>Game set up. %1</source>
        <translation>Partie mise en place. %1</translation>
    </message>
    <message>
        <source>Taken back: %1. %2</source>
        <translation>Repris : %1. %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Conseil : %1</translation>
    </message>
    <message>
        <source>Hint: %1, %2</source>
        <translation>Conseil : %1, %2</translation>
    </message>
    <message>
        <source>Board and buttons</source>
        <translation>Échiquier et boutons</translation>
    </message>
    <message>
        <source>Game record</source>
        <translation>Relevé de la partie</translation>
    </message>
</context>
<context>
    <name>chess::ChessMoveBox</name>
    <message>
        <source>Move:</source>
        <translation>Coup :</translation>
    </message>
    <message>
        <source>Nf3 or g1f3</source>
        <translation>Nf3 ou g1f3</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Type a move, such as Nf3, exd5, O-O, e8=N or g1f3. Return plays it, Escape clears it, and Escape again closes the box.</source>
        <translation>Tapez un coup, par exemple Nf3, exd5, O-O, e8=N ou g1f3. Entrée le joue, Échap l’efface, et Échap de nouveau ferme la case.</translation>
    </message>
</context>
<context>
    <name>chess::FaultText</name>
    <message>
        <source>No such file or directory</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>opération non permise</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>plus d’espace sur le disque</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>quota de disque dépassé</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>erreur d’entrée/sortie</translation>
    </message>
</context>
<context>
    <name>chess::GameStatus</name>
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
        <source>White to Move</source>
        <translation>Aux blancs de jouer</translation>
    </message>
    <message>
        <source>Black to Move</source>
        <translation>Aux noirs de jouer</translation>
    </message>
</context>
<context>
    <name>chess::ReadError</name>
    <message>
        <source>the text is empty</source>
        <translation>le texte est vide</translation>
    </message>
    <message>
        <source>the text is neither a FEN position nor a PGN game</source>
        <translation>le texte n’est ni une position FEN ni une partie PGN</translation>
    </message>
    <message>
        <source>FEN has %1 fields; expected 6 (placement, side, castling, en passant, half-moves, move number) or the first 4</source>
        <translation>la FEN a %1 champs ; il en faut 6 (placement, camp au trait, roques, en passant, demi-coups, numéro du coup) ou les 4 premiers</translation>
    </message>
    <message>
        <source>FEN rank %1 has %2 squares; expected 8</source>
        <translation>la rangée %1 de la FEN a %2 cases ; il en faut 8</translation>
    </message>
    <message>
        <source>FEN rank %1 has more than 8 squares</source>
        <translation>la rangée %1 de la FEN a plus de 8 cases</translation>
    </message>
    <message>
        <source>FEN placement has more than 8 ranks</source>
        <translation>le placement de la FEN a plus de 8 rangées</translation>
    </message>
    <message>
        <source>FEN placement has %1 ranks; expected 8</source>
        <translation>le placement de la FEN a %1 rangées ; il en faut 8</translation>
    </message>
    <message>
        <source>FEN rank %1 has a pawn, which can never stand on the first or last rank</source>
        <translation>la rangée %1 de la FEN a un pion, qui ne peut jamais se trouver sur la première ou la dernière rangée</translation>
    </message>
    <message>
        <source>FEN rank %1 has the character &apos;%2&apos;, which is neither a piece letter nor 1-8</source>
        <translation>la rangée %1 de la FEN contient le caractère « %2 », qui n’est ni une lettre de pièce ni 1-8</translation>
    </message>
    <message>
        <source>FEN gives White more than 16 pieces</source>
        <translation>la FEN donne plus de 16 pièces aux blancs</translation>
    </message>
    <message>
        <source>FEN gives Black more than 16 pieces</source>
        <translation>la FEN donne plus de 16 pièces aux noirs</translation>
    </message>
    <message>
        <source>FEN gives White %1 kings; expected exactly one</source>
        <translation>la FEN donne %1 rois aux blancs ; il en faut exactement un</translation>
    </message>
    <message>
        <source>FEN gives Black %1 kings; expected exactly one</source>
        <translation>la FEN donne %1 rois aux noirs ; il en faut exactement un</translation>
    </message>
    <message>
        <source>FEN side to move is &quot;%1&quot;; expected w or b</source>
        <translation>le camp au trait de la FEN est « %1 » ; il faut w ou b</translation>
    </message>
    <message>
        <source>FEN castling rights &quot;%1&quot; are not a selection of KQkq or -</source>
        <translation>les droits de roque « %1 » de la FEN ne sont pas un choix parmi KQkq ou -</translation>
    </message>
    <message>
        <source>FEN castling right %1 needs the White king on %2 and a rook on %3</source>
        <translation>le droit de roque %1 de la FEN exige le roi blanc en %2 et une tour en %3</translation>
    </message>
    <message>
        <source>FEN castling right %1 needs the Black king on %2 and a rook on %3</source>
        <translation>le droit de roque %1 de la FEN exige le roi noir en %2 et une tour en %3</translation>
    </message>
    <message>
        <source>FEN en passant field &quot;%1&quot; is not a square or -</source>
        <translation>le champ en passant « %1 » de la FEN n’est ni une case ni -</translation>
    </message>
    <message>
        <source>FEN en passant square %1 has no White pawn that could just have moved two squares past it</source>
        <translation>la case en passant %1 de la FEN n’a aucun pion blanc qui aurait pu la dépasser en avançant de deux cases</translation>
    </message>
    <message>
        <source>FEN en passant square %1 has no Black pawn that could just have moved two squares past it</source>
        <translation>la case en passant %1 de la FEN n’a aucun pion noir qui aurait pu la dépasser en avançant de deux cases</translation>
    </message>
    <message>
        <source>FEN half-move clock &quot;%1&quot; is not a number from 0 to %2</source>
        <translation>le compteur de demi-coups « %1 » de la FEN n’est pas un nombre de 0 à %2</translation>
    </message>
    <message>
        <source>FEN move number &quot;%1&quot; is not a number from 1 to %2</source>
        <translation>le numéro du coup « %1 » de la FEN n’est pas un nombre de 1 à %2</translation>
    </message>
    <message>
        <source>FEN position has White in check with Black to move</source>
        <translation>dans la position FEN, les blancs sont en échec alors que les noirs ont le trait</translation>
    </message>
    <message>
        <source>FEN position has Black in check with White to move</source>
        <translation>dans la position FEN, les noirs sont en échec alors que les blancs ont le trait</translation>
    </message>
    <message>
        <source>empty move text</source>
        <translation>texte de coup vide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a legal move here</source>
        <translation>« %1 » n’est pas un coup légal ici</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is ambiguous here</source>
        <translation>« %1 » est ambigu ici</translation>
    </message>
    <message>
        <source>castling &quot;%1&quot; is not legal here</source>
        <translation>le roque « %1 » n’est pas légal ici</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as a move in algebraic notation</source>
        <translation>impossible de lire « %1 » comme un coup en notation algébrique</translation>
    </message>
    <message>
        <source>no PGN game in the text</source>
        <translation>aucune partie PGN dans le texte</translation>
    </message>
    <message>
        <source>a %1 stands where a move belongs</source>
        <translation>le caractère %1 se trouve là où un coup est attendu</translation>
    </message>
    <message>
        <source>a comment opened with { is never closed: %1</source>
        <translation>un commentaire ouvert par { n’est jamais fermé : %1</translation>
    </message>
    <message>
        <source>a variation opened with ( is never closed: %1</source>
        <translation>une variante ouverte par ( n’est jamais fermée : %1</translation>
    </message>
    <message>
        <source>a tag is not of the form [Name &quot;value&quot;]: %1</source>
        <translation>une balise n’a pas la forme [Nom &quot;valeur&quot;] : %1</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; as an annotation; expected $ and a number</source>
        <translation>impossible de lire « %1 » comme une annotation ; il faut $ suivi d’un nombre</translation>
    </message>
    <message>
        <source>the FEN tag is not a position: %1</source>
        <translation>la balise FEN n’est pas une position : %1</translation>
    </message>
    <message>
        <source>move %1 for White: %2</source>
        <translation>coup %1 des blancs : %2</translation>
    </message>
    <message>
        <source>move %1 for Black: %2</source>
        <translation>coup %1 des noirs : %2</translation>
    </message>
</context>
<context>
    <name>chess::SpokenText</name>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, white pawn</source>
        <translation>%1, pion blanc</translation>
    </message>
    <message>
        <source>%1, black pawn</source>
        <translation>%1, pion noir</translation>
    </message>
    <message>
        <source>%1, white knight</source>
        <translation>%1, cavalier blanc</translation>
    </message>
    <message>
        <source>%1, black knight</source>
        <translation>%1, cavalier noir</translation>
    </message>
    <message>
        <source>%1, white bishop</source>
        <translation>%1, fou blanc</translation>
    </message>
    <message>
        <source>%1, black bishop</source>
        <translation>%1, fou noir</translation>
    </message>
    <message>
        <source>%1, white rook</source>
        <translation>%1, tour blanche</translation>
    </message>
    <message>
        <source>%1, black rook</source>
        <translation>%1, tour noire</translation>
    </message>
    <message>
        <source>%1, white queen</source>
        <translation>%1, dame blanche</translation>
    </message>
    <message>
        <source>%1, black queen</source>
        <translation>%1, dame noire</translation>
    </message>
    <message>
        <source>%1, white king</source>
        <translation>%1, roi blanc</translation>
    </message>
    <message>
        <source>%1, black king</source>
        <translation>%1, roi noir</translation>
    </message>
    <message>
        <source>White: %1; Black: %2</source>
        <translation>Blancs : %1 ; Noirs : %2</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>fou</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>pawn</source>
        <comment>the piece taken</comment>
        <translation>le pion</translation>
    </message>
    <message>
        <source>knight</source>
        <comment>the piece taken</comment>
        <translation>le cavalier</translation>
    </message>
    <message>
        <source>bishop</source>
        <comment>the piece taken</comment>
        <translation>le fou</translation>
    </message>
    <message>
        <source>rook</source>
        <comment>the piece taken</comment>
        <translation>la tour</translation>
    </message>
    <message>
        <source>queen</source>
        <comment>the piece taken</comment>
        <translation>la dame</translation>
    </message>
    <message>
        <source>king</source>
        <comment>the piece taken</comment>
        <translation>le roi</translation>
    </message>
    <message>
        <source>%1, becomes a knight</source>
        <translation>%1, devient un cavalier</translation>
    </message>
    <message>
        <source>%1, becomes a bishop</source>
        <translation>%1, devient un fou</translation>
    </message>
    <message>
        <source>%1, becomes a rook</source>
        <translation>%1, devient une tour</translation>
    </message>
    <message>
        <source>%1, becomes a queen</source>
        <translation>%1, devient une dame</translation>
    </message>
    <message>
        <source>castles king side</source>
        <translation>petit roque</translation>
    </message>
    <message>
        <source>castles queen side</source>
        <translation>grand roque</translation>
    </message>
    <message>
        <source>%1 %2 takes %3 %4</source>
        <translation>%1 %2 prend %3 en %4</translation>
    </message>
    <message>
        <source>pawn %1 takes %2 en passant</source>
        <translation>pion %1 prend en %2 en passant</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 %2 en %3</translation>
    </message>
    <message>
        <source>White: %1</source>
        <translation>Blancs : %1</translation>
    </message>
    <message>
        <source>Black: %1</source>
        <translation>Noirs : %1</translation>
    </message>
</context>
<context>
    <name>common::Announcer</name>
    <message>
        <source>The game is over.</source>
        <translation>La partie est terminée.</translation>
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
    <message>
        <source>Two people take turns at this computer</source>
        <translation>Deux personnes jouent à tour de rôle sur cet ordinateur</translation>
    </message>
    <message>
        <source>Play against the computer at this level</source>
        <translation>Jouer contre l&apos;ordinateur à ce niveau</translation>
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
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>resume the game left unfinished</source>
        <translation>reprendre la partie laissée inachevée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>common::GameWindow</name>
    <message>
        <source>Game resumed. %1</source>
        <translation>Partie reprise. %1</translation>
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
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How a record&apos;s date is said, in Qt&apos;s date format: d the day, MMMM the month&apos;s name, yyyy the year</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A record&apos;s date and time of day, as said</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 moves, %4</source>
        <translation>%1 : %2 points, %3 coups, %4</translation>
    </message>
    <message>
        <source>%1: %2 points, %3</source>
        <translation>%1 : %2 points, %3</translation>
    </message>
</context>
<context>
    <name>common::KeptGame</name>
    <message>
        <source>No game kept</source>
        <translation>Aucune partie gardée</translation>
    </message>
    <message>
        <source>Not resumed: not a file</source>
        <translation>Non reprise : pas un fichier</translation>
    </message>
    <message>
        <source>Not resumed: file too large</source>
        <translation>Non reprise : fichier trop gros</translation>
    </message>
    <message>
        <source>Not resumed: file unreadable</source>
        <translation>Non reprise : fichier illisible</translation>
    </message>
    <message>
        <source>Not resumed: other version</source>
        <translation>Non reprise : autre version</translation>
    </message>
    <message>
        <source>Not resumed: file damaged</source>
        <translation>Non reprise : fichier abîmé</translation>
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
    <message>
        <source>Back to the start menu; the game in progress is given up</source>
        <translation>Retour au menu de départ ; la partie en cours est abandonnée</translation>
    </message>
    <message>
        <source>Start playing at the chosen level</source>
        <translation>Commencer à jouer au niveau choisi</translation>
    </message>
    <message>
        <source>Choose who plays the other side: a second person or the computer at a level</source>
        <translation>Choisir qui joue l&apos;autre camp : une deuxième personne ou l&apos;ordinateur à un niveau</translation>
    </message>
    <message>
        <source>Close the game</source>
        <translation>Fermer le jeu</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Menu de départ</translation>
    </message>
</context>
</TS>
