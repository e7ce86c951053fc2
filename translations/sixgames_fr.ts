<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>common::GameKeys</name>
    <message>
        <source>F1, Escape or a click closes this list</source>
        <translation>F1, Échap ou un clic ferme cette liste</translation>
    </message>
</context>
</TS>
