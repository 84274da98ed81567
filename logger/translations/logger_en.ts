<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CZT_Logger_Main_Form</name>
    <message>
        <source>%1M Records</source>
        <translation>%1M records</translation>
    </message>
    <message>
        <source>%1k Records</source>
        <translation>%1k records</translation>
    </message>
    <message>
        <source>2 Tage</source>
        <translation>2 days</translation>
    </message>
    <message>
        <source>Aktuelle Ansicht wirklich löschen?</source>
        <translation>Really delete the current view?</translation>
    </message>
    <message>
        <source>Aktuelle Woche</source>
        <translation>Current week</translation>
    </message>
    <message>
        <source>Aktuelles Monat</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>Ansicht hinzufügen</source>
        <translation>Add view</translation>
    </message>
    <message>
        <source>Ansicht konfigurieren</source>
        <translation>Configure view</translation>
    </message>
    <message>
        <source>Ansicht löschen</source>
        <translation>Delete view</translation>
    </message>
    <message>
        <source>Ansicht rendern...</source>
        <translation>Rendering view...</translation>
    </message>
    <message>
        <source>Aus Eingabefeld</source>
        <translation>From input fields</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>DB: %1 MB (R:%2k)</source>
        <translation>DB: %1 MB (R:%2k)</translation>
    </message>
    <message>
        <source>DB: %1 kB (R:%2k)</source>
        <translation>DB: %1 kB (R:%2k)</translation>
    </message>
    <message>
        <source>Daten angefordert, bitte warten..</source>
        <translation>Data requested, please wait..</translation>
    </message>
    <message>
        <source>Daten laden</source>
        <translation>Load data</translation>
    </message>
    <message>
        <source>Datenbank löschen</source>
        <translation>Delete database</translation>
    </message>
    <message>
        <source>Datenbank wirklich löschen? Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>Really delete the database? This cannot be undone!</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Empfangen: %1 KB (%2)</source>
        <translation>Received: %1 KB (%2)</translation>
    </message>
    <message>
        <source>Empfangen: %1 MB (%2)</source>
        <translation>Received: %1 MB (%2)</translation>
    </message>
    <message>
        <source>Es läuft bereits eine Anfrage</source>
        <translation>A request is already running</translation>
    </message>
    <message>
        <source>Gestern</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Keine Antwort der Steuerung</source>
        <translation>No answer from the controller</translation>
    </message>
    <message>
        <source>Keine Daten</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Letzte 4 Wochen</source>
        <translation>Last 4 weeks</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Neuer Reiter</source>
        <translation>New tab</translation>
    </message>
    <message>
        <source>Plot konfigurieren</source>
        <translation>Configure plot</translation>
    </message>
    <message>
        <source>SQL Befehl</source>
        <translation>SQL command</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Vorherige Woche</source>
        <translation>Previous week</translation>
    </message>
    <message>
        <source>Vorheriges Monat</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert: %1
%2</source>
        <translation>Value: %1
%2</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zu viele Daten</source>
        <translation>Too much data</translation>
    </message>
</context>
</TS>
