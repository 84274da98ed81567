<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_App</name>
    <message>
        <source>Die Datei ist kein Projekt: %1</source>
        <translation>The file is not a project: %1</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Projekt neu laden</source>
        <translation>Reload project</translation>
    </message>
    <message>
        <source>Assistent</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Zielsystem</source>
        <translation>Target system</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Data monitoring</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet die Anwendung</source>
        <translation>Quits the application</translation>
    </message>
    <message>
        <source>Quick Support EU</source>
        <translation>Quick Support EU</translation>
    </message>
    <message>
        <source>Quick Support Schweiz</source>
        <translation>Quick Support Switzerland</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Verbinden (%1)</source>
        <translation>Connect (%1)</translation>
    </message>
    <message>
        <source>Authentifizierungsfehler</source>
        <translation>Authentication error</translation>
    </message>
    <message>
        <source>Fehler beim Empfangen der Daten</source>
        <translation>Error while receiving the data</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Error while saving the file</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Error while opening the file</translation>
    </message>
    <message>
        <source>ZTP Dateien (*.ztp)</source>
        <translation>ZTP files (*.ztp)</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>No route available, please choose a target system first.</translation>
    </message>
    <message>
        <source>Warte auf Verbindung</source>
        <translation>Waiting for connection</translation>
    </message>
    <message>
        <source>Verbunden, warte auf Login</source>
        <translation>Connected, waiting for login</translation>
    </message>
    <message>
        <source>Lade Projekt</source>
        <translation>Loading project</translation>
    </message>
    <message>
        <source>Login OK, warte auf Daten..</source>
        <translation>Login OK, waiting for data..</translation>
    </message>
    <message>
        <source>Daten geladen</source>
        <translation>Data loaded</translation>
    </message>
    <message>
        <source>Empfange: %1 kByte, bitte warten</source>
        <translation>Receiving: %1 kByte, please wait</translation>
    </message>
    <message>
        <source>Aktualisierung läuft</source>
        <translation>Update running</translation>
    </message>
    <message>
        <source>Aktualisierung beendet</source>
        <translation>Update finished</translation>
    </message>
    <message>
        <source>Aktualisierung</source>
        <translation>Update</translation>
    </message>
</context>
</TS>
