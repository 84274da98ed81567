<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CZT_Logger_Main_Form</name>
    <message>
        <source>%1M Records</source>
        <translation>%1M Records</translation>
    </message>
    <message>
        <source>%1k Records</source>
        <translation>%1k Records</translation>
    </message>
    <message>
        <source>2 Tage</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>Aktuelle Ansicht wirklich löschen?</source>
        <translation>Aktuelle Ansicht wirklich löschen?</translation>
    </message>
    <message>
        <source>Aktuelle Woche</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Aktuelles Monat</source>
        <translation>Aktuelles Monat</translation>
    </message>
    <message>
        <source>Ansicht hinzufügen</source>
        <translation>Ansicht hinzufügen</translation>
    </message>
    <message>
        <source>Ansicht konfigurieren</source>
        <translation>Ansicht konfigurieren</translation>
    </message>
    <message>
        <source>Ansicht löschen</source>
        <translation>Ansicht löschen</translation>
    </message>
    <message>
        <source>Ansicht rendern...</source>
        <translation>Ansicht rendern...</translation>
    </message>
    <message>
        <source>Aus Eingabefeld</source>
        <translation>Aus Eingabefeld</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Bis:</translation>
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
        <translation>Daten angefordert, bitte warten..</translation>
    </message>
    <message>
        <source>Daten laden</source>
        <translation>Daten laden</translation>
    </message>
    <message>
        <source>Datenbank löschen</source>
        <translation>Datenbank löschen</translation>
    </message>
    <message>
        <source>Datenbank wirklich löschen? Dieser Vorgang kann nicht rückgängig gemacht werden!</source>
        <translation>Datenbank wirklich löschen? Dieser Vorgang kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Empfangen: %1 KB (%2)</source>
        <translation>Empfangen: %1 KB (%2)</translation>
    </message>
    <message>
        <source>Empfangen: %1 MB (%2)</source>
        <translation>Empfangen: %1 MB (%2)</translation>
    </message>
    <message>
        <source>Es läuft bereits eine Anfrage</source>
        <translation>Es läuft bereits eine Anfrage</translation>
    </message>
    <message>
        <source>Gestern</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Keine Antwort der Steuerung</source>
        <translation>Keine Antwort der Steuerung</translation>
    </message>
    <message>
        <source>Keine Daten</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Letzte 4 Wochen</source>
        <translation>Letzte 4 Wochen</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Live View</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Neuer Reiter</source>
        <translation>Neuer Reiter</translation>
    </message>
    <message>
        <source>Plot konfigurieren</source>
        <translation>Plot konfigurieren</translation>
    </message>
    <message>
        <source>SQL Befehl</source>
        <translation>SQL Befehl</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Vorherige Woche</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>Vorheriges Monat</source>
        <translation>Vorheriges Monat</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wert: %1
%2</source>
        <translation>Wert: %1
%2</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <source>Zu viele Daten</source>
        <translation>Zu viele Daten</translation>
    </message>
</context>
</TS>
