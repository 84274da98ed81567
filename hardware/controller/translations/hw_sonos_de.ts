<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Sonos</name>
    <message>
        <source>SONOS</source>
        <translation>SONOS</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Neu / Hinzufügen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in das Gerät ziehen, Änderung Name mit Doppelklick:</source>
        <translation>Variablen via Drag &amp; Drop in das Gerät ziehen, Änderung Name mit Doppelklick:</translation>
    </message>
    <message>
        <source>Name Zone</source>
        <translation>Name Zone</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Adresse Kommentar</source>
        <translation>Adresse Kommentar</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Steigende Flanke</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Fallende Flanke</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegramm</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegramm 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegramm 0</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play/Pause toggle</source>
        <translation>Play/Pause toggle</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>Volume -</translation>
    </message>
    <message>
        <source>Volume Wert</source>
        <translation>Volume Wert</translation>
    </message>
    <message>
        <source>Volume absolut</source>
        <translation>Volume absolut</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Gerät/Adressen wirklich löschen?</source>
        <translation>Gerät/Adressen wirklich löschen?</translation>
    </message>
</context>
</TS>
