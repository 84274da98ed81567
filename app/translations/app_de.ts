<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_App</name>
    <message>
        <source>Die Datei ist kein Projekt: %1</source>
        <translation>Die Datei ist kein Projekt: %1</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Projekt neu laden</source>
        <translation>Projekt neu laden</translation>
    </message>
    <message>
        <source>Assistent</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Zielsystem</source>
        <translation>Zielsystem</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Datenmonitoring</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Beendet die Anwendung</source>
        <translation>Beendet die Anwendung</translation>
    </message>
    <message>
        <source>Quick Support EU</source>
        <translation>Quick Support EU</translation>
    </message>
    <message>
        <source>Quick Support Schweiz</source>
        <translation>Quick Support Schweiz</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Verbinden (%1)</source>
        <translation>Verbinden (%1)</translation>
    </message>
    <message>
        <source>Authentifizierungsfehler</source>
        <translation>Authentifizierungsfehler</translation>
    </message>
    <message>
        <source>Fehler beim Empfangen der Daten</source>
        <translation>Fehler beim Empfangen der Daten</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>ZTP Dateien (*.ztp)</source>
        <translation>ZTP Dateien (*.ztp)</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</translation>
    </message>
    <message>
        <source>Warte auf Verbindung</source>
        <translation>Warte auf Verbindung</translation>
    </message>
    <message>
        <source>Verbunden, warte auf Login</source>
        <translation>Verbunden, warte auf Login</translation>
    </message>
    <message>
        <source>Lade Projekt</source>
        <translation>Lade Projekt</translation>
    </message>
    <message>
        <source>Login OK, warte auf Daten..</source>
        <translation>Login OK, warte auf Daten..</translation>
    </message>
    <message>
        <source>Daten geladen</source>
        <translation>Daten geladen</translation>
    </message>
    <message>
        <source>Empfange: %1 kByte, bitte warten</source>
        <translation>Empfange: %1 kByte, bitte warten</translation>
    </message>
    <message>
        <source>Aktualisierung läuft</source>
        <translation>Aktualisierung läuft</translation>
    </message>
    <message>
        <source>Aktualisierung beendet</source>
        <translation>Aktualisierung beendet</translation>
    </message>
    <message>
        <source>Aktualisierung</source>
        <translation>Aktualisierung</translation>
    </message>
</context>
</TS>
