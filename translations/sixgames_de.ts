<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>common::GameKeys</name>
    <message>
        <source>F1, Escape or a click closes this list</source>
        <translation>F1, Escape oder ein Klick schließt diese Liste</translation>
    </message>
</context>
</TS>
