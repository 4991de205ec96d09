<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Window</name>
    <message>
        <source>Français</source>
        <comment>Your translation language</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Paramètres modifiés</source>
        <translation>Einstellungen geändert</translation>
    </message>
    <message>
        <source>Relancez le programme pour que les paramètres prennent effet.</source>
        <translation>Starten Sie das Programm neu, damit die Einstellungen wirken.</translation>
    </message>
</context>
</TS>
