<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>outline the cell the Hard level would choose</source>
        <translation>encadrer la case que choisirait le niveau Difficile</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game (Restart / Play Again)</source>
        <translation>nouvelle partie (Recommencer / Rejouer)</translation>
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
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game (Reset)</source>
        <translation>nouvelle partie (Mélanger)</translation>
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
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>new game (Restart)</source>
        <translation>nouvelle partie (Recommencer)</translation>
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
