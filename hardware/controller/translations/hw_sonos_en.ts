<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_Sonos</name>
    <message>
        <source>SONOS</source>
        <translation>SONOS</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>New / Add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Variablen via Drag &amp; Drop in das Gerät ziehen, Änderung Name mit Doppelklick:</source>
        <translation>Drag and drop variables onto the device, double-click to change the name:</translation>
    </message>
    <message>
        <source>Name Zone</source>
        <translation>Zone name</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Adresse Kommentar</source>
        <translation>Address comment</translation>
    </message>
    <message>
        <source>Steigende Flanke</source>
        <translation>Rising edge</translation>
    </message>
    <message>
        <source>Fallende Flanke</source>
        <translation>Falling edge</translation>
    </message>
    <message>
        <source>Telegramm</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Telegramm 1</source>
        <translation>Telegram 1</translation>
    </message>
    <message>
        <source>Telegramm 0</source>
        <translation>Telegram 0</translation>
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
        <translation>Volume value</translation>
    </message>
    <message>
        <source>Volume absolut</source>
        <translation>Volume absolute</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Gerät/Adressen wirklich löschen?</source>
        <translation>Really delete the device/addresses?</translation>
    </message>
</context>
</TS>
